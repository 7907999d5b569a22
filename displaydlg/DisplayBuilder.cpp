#include "displaydlg/DisplayBuilder.h"

#include <commctrl.h>

#include <algorithm>

#include "dispbase/model/ModelQueries.h"
#include "dispbase/text/Placeholder.h"
#include "displaydlg/StopObserving.h"
#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"
#include "platform/com/Table.h"
#include "platform/text/Strings.h"

namespace displaydlg {
namespace {

constexpr int kLeastMaxValueWidth = 30;
constexpr size_t kLongestWidthText = 9;

}  // namespace

HRESULT DisplayBuilder::Build(const bool& cancelled) {
  const DisplayLinks& links = m_context.links;
  if (!links.model || !links.manager || !links.processing) return S_FALSE;
  if (m_firstBuild) {
    ReadFeatures();
    m_placeholders.ReadMenu();
    if (!m_menuObserver.HasCallback()) ObserveMenu();
  }
  const HRESULT result = BuildFields(cancelled);
  m_firstBuild = false;
  if (cancelled) return S_FALSE;
  if (FAILED(result)) return result;
  // Placeholders get their fields only after the menu has reported.
  if (m_fields.All().empty() && !m_placeholders.Any()) return E_FAIL;

  // Switching it off and on makes the SDK tell the new fields their states.
  m_menuObserver.DisableAllObservers();
  m_fields.SwitchAllObservers();
  m_menuObserver.SwitchObserver(links.channel);
  return S_OK;
}

void DisplayBuilder::ObserveMenu() {
  const DisplayLinks& links = m_context.links;
  m_menuObserver.Aim(m_context.links.commandWindow, &IStaticStatusCallback::SetMenuItemsExtWindow,
                     m_context.container);
  m_menuObserver.AttachObject(links.menu.Get(), links.manager.Get(), links.channel);
}

void DisplayBuilder::StopObservingMenu() { StopObserving(m_menuObserver); }

void DisplayBuilder::ReadFeatures() {
  const DisplayLinks& links = m_context.links;
  const auto feature = [&](std::wstring_view name) {
    return dispbase::ModuleFeature(links.model.Get(), links.moduleId, name);
  };
  m_context.confirmation = feature(L"DisplayConfirmation") != L"Disabled";
  const std::wstring width = feature(L"DisplayMaxValueUnitWidth");
  if (!width.empty() && width.size() <= kLongestWidthText) {
    m_context.maxValueWidth = std::max(text::LeadingInt(width), kLeastMaxValueWidth);
  }
}

HRESULT DisplayBuilder::BuildFields(const bool& cancelled) {
  const DisplayLinks& links = m_context.links;
  com::Ptr<IKXTypeConverter> converter;
  HRESULT result = com::CreateObject(progid::kTypeConverter, __uuidof(IKXTypeConverter), converter.PutVoid());
  if (FAILED(result)) return result;

  com::Bstr imagePath;
  com::Variant table;
  long condition = 0;
  result = com::Check(links.model->GetDisplayItems(com::Bstr(links.moduleId), com::Bstr(links.displayId),
                                                   imagePath.Put(), table.Put(), &condition));
  m_context.menuDecidesAccess = condition != 0;
  auto rows = com::ReadTable<DisplayItemRow>(table);
  if (!rows) return result;

  m_fields.ReleaseAllFields();
  if (m_firstBuild) m_placeholders.ReadRows(*rows);
  ReportProgress(PBM_SETRANGE, 0, MAKELPARAM(0, rows->size()));
  ReportProgress(PBM_SETSTEP, 1);
  for (size_t index = 0; index < rows->size() && !cancelled; ++index) {
    result = BuildRow(*converter, std::move((*rows)[index]), m_placeholders.OfRow(index));
    ReportProgress(PBM_STEPIT);
  }
  ReportProgress(PBM_SETPOS, rows->size());
  return result;
}

HRESULT DisplayBuilder::BuildRow(IKXTypeConverter& converter, DisplayItemRow row,
                                 const VariableRowRecord* placeholder) {
  const bool ofDevice = row.parType == PAR_VARIABLE || row.parType == PAR_METHODE;
  FieldTypes types;
  if (ofDevice) {
    com::Check(m_context.links.model->GetParameterType(com::Bstr(row.id), row.parType, &types.varType,
                                                       &types.handling));
  }
  if (placeholder) {
    row.id = placeholder->id;
    types.varType = placeholder->type;
  }
  types = ChooseFieldTypes(row.parType, row.style, types);
  const bool mayRepeat = row.parType >= PAR_MODULE && row.parType <= PAR_HEADLINE;
  if ((!mayRepeat && m_fields.Find(row.id)) || dispbase::IsPlaceholder(row.id)) return S_OK;

  com::Bstr progId;
  com::Check(converter.GetProgID(types.varType, types.handling, progId.Put()));
  const HRESULT result =
      m_fields.Add(std::make_unique<CDisplayControl>(m_context, std::move(row), types, progId.Text()));
  // A type that is still awaited, or that no control shows, must not cost the other fields their observers.
  return placeholder ? S_OK : result;
}

void DisplayBuilder::ReportProgress(UINT message, WPARAM wParam, LPARAM lParam) const {
  if (const HWND window = m_context.links.progressWindow) SendMessageW(window, message, wParam, lParam);
}

}  // namespace displaydlg
