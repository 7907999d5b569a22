#include "displaydlg/fields/DisplayControl.h"

#include <algorithm>

#include "displaydlg/StopObserving.h"
#include "interfaces/Messages.h"
#include "interfaces/ModuleDisplay.h"
#include "platform/ScopedValue.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"

namespace displaydlg {
namespace {

using com::Bstr;
using com::Check;
using com::Variant;
using Control = IBaseDisplayCtrl;

// No window is larger, and a foreign module's figures must not overflow the layout's sums.
int Bounded(long length) { return std::clamp<int>(length, 0, SHRT_MAX); }

VARIANT_BOOL ToVariantBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

}  // namespace

CDisplayControl::CDisplayControl(const DisplayContext& context, DisplayItemRow row, FieldTypes types,
                                 std::wstring progId)
    : m_context(context),
      m_row(std::move(row)),
      m_progId(std::move(progId)),
      m_types(types),
      m_kind(m_row.parType),
      m_writable(context.writable) {}

CDisplayControl::~CDisplayControl() {
  DestroyControl();
  StopObserving(m_validity);
  StopObserving(m_handling);
}

HRESULT CDisplayControl::Create() {
  if (IsEmptyElement()) return S_OK;
  return com::Guard([&] {
    CreateControl();
    Call(&Control::SetBaseDisplayDlg, m_context.container);
    SendTypeAndAccess();
    Check(Call(&Control::SetHandlingByDisplay));
    if (IsModule() || m_row.parType == PAR_HEADLINE) SendFont();
    SendModuleState();
    Connect();
    Call(&Control::SetDisplayStyle, m_context.style);
    Call(&Control::SetDisplayConfirmation, ToVariantBool(m_context.confirmation));
    Call(&Control::EnableObservers, m_context.links.channel);
    if (m_context.active) Call(&Control::DisplayActivation, TRUE);
  });
}

bool CDisplayControl::HasItemBegun() const {
  const HWND control = Host() ? GetWindow(Host(), GW_CHILD) : nullptr;
  return control && GetPropW(control, kItemBegunProperty);
}

void CDisplayControl::Disconnect() {
  StopObserving(m_validity);
  StopObserving(m_handling);
  // Also one that is being destroyed: the SDK may have asked for this inside its Disconnect. And once more
  // while its own is under way: Shutdown inside one of its calls ends the rest from here.
  const auto control = m_control ? m_control : m_leaving;
  if (!control || (std::exchange(m_disconnected, true) && !m_disconnecting)) return;
  const ScopedValue disconnecting(m_disconnecting, true);
  com::Guard([&] { control->Disconnect(); });
}

bool CDisplayControl::TakeDown() {
  DestroyControl();
  m_present = Wanted();
  m_accessChanged = false;
  return m_present && !IsEmptyElement();
}

void CDisplayControl::RecreateField(HWND previous) {
  const HRESULT result = com::Guard([&] {
    CreateControl();
    SetWindowPos(Host(), previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendTypeAndAccess();
    Call(&Control::SetHandlingByDisplay);
    SendFont();
    Check(Call(&Control::SetBaseDisplayDlg, m_context.container));
    SendModuleState();
    Connect();
    Check(Call(&Control::SetDisplayStyle, m_context.style));
    Check(Call(&Control::SetDisplayConfirmation, ToVariantBool(m_context.confirmation)));
    MoveHost();
    Check(Call(&Control::DisplayActivation, TRUE));
    Check(Call(&Control::EnableObservers, m_context.links.channel));
  });
  // A control that is half connected would show a value that never changes.
  if (FAILED(result)) DestroyControl();
}

void CDisplayControl::CreateControl() {
  if (m_progId.empty()) throw com::Error(E_FAIL);
  IClassFactory* factory = m_context.factories ? m_context.factories->Factory(m_progId) : nullptr;
  if (!m_host.Create(m_context.window.Handle(), m_progId, m_rect, WS_CHILD | WS_VISIBLE, factory))
    throw com::Error(E_FAIL);
  m_hostRect = m_rect;
  m_control = m_host.Control<Control>();
  if (!m_control) throw com::Error(E_FAIL);
}

void CDisplayControl::DestroyControl() {
  if (const auto control = std::move(m_control); control && !m_disconnected) {
    m_leaving = control;
    com::Guard([&] { control->Disconnect(); });
    m_leaving.Reset();
  }
  m_host.Destroy();
}

void CDisplayControl::SendTypeAndAccess() {
  Check(Call(&Control::SetType, m_kind, m_types.varType, m_types.control));
  Check(Call(&Control::SetCmdHandler, ui::ToLong(m_context.links.commandWindow)));
  const bool readOnly = m_readOnlyByMenu || !m_writable || m_types.handling == kREADONLY;
  Check(Call(&Control::SetHandlingType,
             Variant(readOnly ? m_handlingValue & ~HANDLING_WRITE : m_handlingValue)));
}

void CDisplayControl::ForbidWriting() const {
  Call(&Control::SetHandlingType, Variant(m_handlingValue & ~HANDLING_WRITE));
}

void CDisplayControl::SendFont() const {
  if (!IsModule() && m_row.parType != PAR_HEADLINE) {
    const Variant none;
    Check(Call(&Control::SetFontInfo, none, none, none, none, none, none, none));
    return;
  }
  Check(Call(&Control::SetFontInfo, Variant(m_row.fontName), Variant(m_row.normalColor),
             Variant(m_row.visitedColor), Variant(m_row.fontHeight), Variant(m_row.fontWeight),
             Variant(m_row.italic), Variant(m_row.underline)));
}

void CDisplayControl::SendModuleState() const {
  if (!IsModule()) return;
  Check(Call(&Control::OnConnectionStatusChange, Bstr(m_context.busId), m_context.connectionStatus));
  Check(Call(&Control::SetFunctionID, m_context.functionId));
}

void CDisplayControl::Connect() {
  const DisplayLinks& links = m_context.links;
  Check(Call(&Control::SetDDMenuID, links.menu.Get(), Bstr(links.menuId), links.channel));
  Check(Call(&Control::SetModuleID, Bstr(links.moduleId)));
  Check(Call(&Control::SetVariableInfo, Bstr(m_row.id), Bstr(m_row.labelRef), Bstr(m_row.legend),
             m_row.condition, Bstr(m_row.alignment), Bstr(m_row.format), links.model.Get(),
             links.manager.Get(), links.processing.Get(), links.channel));
  // Only now is there an extern module to lock.
  if (IsModule() && m_context.locked) Call(&Control::LockGUI);
  if (!m_validity.HasCallback()) Observe();
}

// The SDK may refuse, as it does for a headline or a picture. The field then simply stays as it is.
void CDisplayControl::Observe() {
  const DisplayLinks& links = m_context.links;
  const Bstr id(m_row.id);
  Check(m_validity.Aim(m_context.links.commandWindow, &IStaticValidityCallback::SetControlWindow,
                       m_context.container, id));
  m_validity.Attach(m_row.id, links.manager.Get(), links.channel);
  if (m_types.handling != kCONDITIONAL) return;
  Check(m_handling.Aim(m_context.links.commandWindow, &IStaticStatusCallback::SetHandlingWindow,
                       m_context.container, id));
  m_handling.Attach(m_row.id, links.manager.Get(), links.channel);
}

void CDisplayControl::SwitchObservers() {
  m_validity.SwitchObserver(m_context.links.channel);
  m_handling.SwitchObserver(m_context.links.channel);
}

void CDisplayControl::SetShownByMenu(bool shown) {
  if (m_row.parType == PAR_VARIABLE || m_row.parType == PAR_METHODE) m_shownByMenu = shown;
}

HRESULT CDisplayControl::Measure(LayoutField& need) {
  need = {m_types.control};
  if (IsEmptyElement()) return S_OK;
  long kind = m_kind;
  long varType = m_types.varType;
  long control = m_types.control;
  if (const HRESULT result = Call(&Control::GetType, &kind, &varType, &control); FAILED(result))
    return result;
  m_kind = kind;
  m_types.varType = static_cast<VarType>(varType);
  need.type = m_types.control = static_cast<enCtrlType>(control);

  long label = 0, value = 0, unit = 0, height = 0;
  const HRESULT result = Call(&Control::GetDimension, &label, &value, &unit, &height);
  need.size = {Bounded(label), Bounded(value), Bounded(unit), Bounded(height)};
  return result;
}

void CDisplayControl::SetLayout(const FieldSize& widths) const {
  Call(&Control::SetLayout, widths.label, widths.value, widths.unit);
}

void CDisplayControl::SetModuleSize(SIZE size) const {
  if (const auto module = com::Query<IModuleCtrl>(m_control)) module->SetSize(size.cx, size.cy);
}

void CDisplayControl::MoveHost() {
  if (!Host() || EqualRect(&m_rect, &m_hostRect)) return;
  m_hostRect = m_rect;
  ui::Move(Host(), m_rect);
}

}  // namespace displaydlg
