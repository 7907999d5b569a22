#include "dispbase/control/ParameterCtrl.h"

#include <algorithm>

#include "dispbase/tooltip/StateReport.h"
#include "dispbase/writing/SdkCall.h"
#include "platform/com/Bstr.h"
#include "platform/text/Strings.h"
#include "platform/ui/Drawing.h"
#include "support/KXDtmBase.h"

namespace dispbase {
namespace {

// A switch for those who write descriptions: each label's tooltip then names its variable.
bool IsShowVariableName() {
  DWORD value = 0, size = sizeof(value);
  return RegGetValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Mirovex\\EDD", L"ShowVariableName", RRF_RT_DWORD,
                      nullptr, &value, &size) == ERROR_SUCCESS &&
         value != 0;
}

}  // namespace

FieldSize GetMinimumDimension() {
  return {CKXDtmBase::ciMinLabelLength, CKXDtmBase::ciMinControlLength, CKXDtmBase::ciMinUnitLength,
          CKXDtmBase::ciMinControlHeight};
}

void PlaceInSpan(HWND window, Span span) {
  const RECT now = ui::RectInParent(window);
  if (Span{now.left, now.right} != span) ui::Move(window, {span.left, now.top, span.right, now.bottom});
}

struct CParameterCtrl::LabelFont {
  ui::Font handle = ui::MakeIconTitleFont();
};

CParameterCtrl::CParameterCtrl(REFCLSID clsid, FieldItems items, std::vector<ObserverKind> kinds)
    : Extends(clsid), m_items(items), m_font(SharedInThread<LabelFont>()) {
  for (const ObserverKind kind : kinds)
    m_observerOrder.push_back(&m_observers.try_emplace(kind, kind).first->second);
  m_switchOrder = m_observerOrder;
}

void CParameterCtrl::KeepWithObservers(CBaseDtmObject& observer, std::optional<ObserverKind> endsBefore) {
  const auto place =
      endsBefore ? std::ranges::find(m_observerOrder, &Observer(*endsBefore)) : m_observerOrder.end();
  m_observerOrder.insert(place, &observer);
  m_switchOrder.push_back(&observer);
}

HFONT CParameterCtrl::DefaultFont() const { return m_font->handle.get(); }

void CParameterCtrl::OnInitDialog() {
  m_icon.Subclass(Item(m_items.icon));
  CKXDtmBase::SetDefIcondx(ui::Width(ui::ClientRect(m_icon.Handle())));
  m_label.Bind(Item(m_items.label), DefaultFont());
  if (m_items.unit != 0) m_unit.Bind(Item(m_items.unit), DefaultFont());
  m_labelToolTip.Watch(m_label.Handle());
  m_stateToolTip.Watch(m_icon.Handle());
}

ui::Result CParameterCtrl::OnMessage(const ui::Message& message) {
  // The accessor holds the field as its sink. A container that ends the window without a Disconnect would
  // leave the two holding each other, and the registrations reporting to a field that nobody sees.
  if (message.id == WM_DESTROY) Disconnect();
  m_labelToolTip.OnToolTipMessage(message);
  m_stateToolTip.OnToolTipMessage(message);
  return CBaseDisplayCtrl::OnMessage(message);
}

HRESULT CParameterCtrl::Connect(const VariableInfo& info) {
  m_info = info;
  m_accessor.UpdateLanguage(Model());
  m_accessor.SetDDProcessing(info.processing.Get());
  return ConnectParameter();
}

STDMETHODIMP CParameterCtrl::Disconnect() {
  return GuardAlive([&] {
    m_info.manager.Reset();
    m_info.processing.Reset();
    m_accessor.Disconnect();
    for (CBaseDtmObject* observer : m_observerOrder) observer->Disconnect();
    m_label.SetLink(m_accessor.GetHelpLink(), nullptr);
    return CBaseDisplayCtrl::Disconnect();
  });
}

STDMETHODIMP CParameterCtrl::SetDDMenuID(IUnknown* menu, BSTR menuId, int channel) {
  return GuardAlive([&] { m_accessor.SetDDMenuID(menu, menuId, channel); });
}

void CParameterCtrl::ReadTexts() {
  m_accessor.ReadParameterInfo(Parameter(), Model());
  m_accessor.BuildHelpLink(Model());
  m_accessor.ReadConditionalLabels(Model());
}

void CParameterCtrl::ShowLabelTexts(bool withLink) {
  m_label.SetLink(withLink ? m_accessor.GetHelpLink() : HelpLink(), m_info.manager.Get());
  if (ShowConditionalLabel()) return;
  ShowLabelToolTip(m_accessor.GetToolTip());
  // A blank keeps the height of a line.
  m_accessor.GetLabel().empty() ? m_label.SetText(L" ") : ShowLabel(m_accessor.GetLabel());
}

void CParameterCtrl::ShowLabel(const std::wstring& label) {
  m_label.SetText(!label.empty() && LabelHasColon() ? label + L": " : label);
}

void CParameterCtrl::ShowLabelToolTip(const std::wstring& toolTip) {
  if (!m_showsVariableName) m_showsVariableName = IsShowVariableName();
  m_labelToolTip.SetToolTipText(*m_showsVariableName ? m_accessor.AppendVariableName(toolTip) : toolTip);
}

bool CParameterCtrl::ShowConditionalLabel() {
  const ConditionalLabelRow* row = m_labelKey.empty() ? nullptr : m_accessor.FindConditionalLabel(m_labelKey);
  if (!row) return false;
  ShowLabel(row->label);
  ShowLabelToolTip(row->toolTip);
  return true;
}

STDMETHODIMP CParameterCtrl::SetLabel(BSTR label) {
  return GuardAlive([&] {
    ShowLabel(com::Text(label));
    CheckLayout();
  });
}

STDMETHODIMP CParameterCtrl::SetLabelRef(BSTR labelRef) {
  return GuardAlive([&] {
    // An unknown key leaves the label as it is, so it must not replace the key of that label either.
    const std::wstring key = text::Trim(com::Text(labelRef));
    if (!key.empty() && m_accessor.FindConditionalLabel(key)) m_labelKey = key;
    if (ShowConditionalLabel()) CheckLayout();
  });
}

STDMETHODIMP CParameterCtrl::SetUnit(BSTR unit) {
  return GuardAlive([&] {
    if (m_items.unit == 0 || m_unitText == com::Text(unit)) return;
    m_unitText = com::Text(unit);
    m_unit.SetText(m_accessor.SelectLanguageText(m_unitText));
    CheckLayout();
  });
}

STDMETHODIMP CParameterCtrl::SetState(VARIANT report) {
  return GuardAlive([&] {
    const auto [state, errorCode, errorText] = ReadStateReport(report);
    if (errorCode == 0) {
      m_stateToolTip.SetToolTipText(L"");
    } else if (errorCode) {
      m_stateToolTip.SetToolTipText(GetGuiLabelText(L"toolInfoStateErrorText") +
                                    m_accessor.SelectLanguageText(errorText) + L"\r\n" +
                                    GetGuiLabelText(L"toolInfoStateErrorCode") + std::to_wstring(*errorCode));
    }
    ShowState(state);
  });
}

STDMETHODIMP CParameterCtrl::OnLanguageIDChange(IUnknown* model) {
  return GuardAlive([&] {
    // Nothing else tells the language, and the texts come from the model that the field has.
    if (!com::Query<IGuiXmlModel>(model)) return;
    SetModel(model);
    m_accessor.UpdateLanguage(Model());
    m_unit.SetText(m_accessor.SelectLanguageText(m_unitText));
    Translate();
    CheckLayout();
  });
}

STDMETHODIMP CParameterCtrl::OnChange(long handle, VARIANT value) {
  return GuardAlive([&] {
    const SdkCall call(CommandWindow());
    OnValue(handle, value);
  });
}

void CParameterCtrl::ObserveValueOf(const std::wstring& id, CBaseDtmObject& observer) {
  if (m_info.manager) observer.Attach(id, m_info.manager.Get(), Unknown(), Channel());
}

bool CParameterCtrl::Applies(ObserverKind kind) const {
  switch (kind) {
    case ObserverKind::Format: return m_accessor.GetFormat().isConditional;
    case ObserverKind::LabelRef: return m_accessor.HasConditionalLabel();
    case ObserverKind::ValidItems: return m_accessor.GetConditionalAttribute() == ConditionalItems::ByValue;
    case ObserverKind::ExtValidItems: return m_accessor.GetConditionalAttribute() == ConditionalItems::ByKey;
    default: return true;
  }
}

HRESULT CParameterCtrl::Aim(ObserverKind kind) {
  using Callback = IStaticStatusCallback;
  CallbackObserver& observer = Observer(kind);
  switch (kind) {
    case ObserverKind::Unit:
      return observer.Aim(CommandWindow(), &IStaticUnitCallback::SetUnitWindow, Unknown());
    case ObserverKind::Ranges: return observer.Aim(CommandWindow(), &Callback::SetRangesWindow, Unknown());
    case ObserverKind::Status: return observer.Aim(CommandWindow(), &Callback::SetStatusWindow, Unknown());
    case ObserverKind::Format: return observer.Aim(CommandWindow(), &Callback::SetFormatWindow, Unknown());
    case ObserverKind::LabelRef:
      return observer.Aim(CommandWindow(), &Callback::SetLabelRefWindow, Unknown());
    case ObserverKind::ValidItems: return observer.Aim(CommandWindow(), &Callback::SetEnumWindow, Unknown());
    case ObserverKind::ExtValidItems:
      return observer.Aim(CommandWindow(), &Callback::SetExtEnumWindow, Unknown());
    case ObserverKind::Handling:
      return observer.Aim(CommandWindow(), &Callback::SetTransparentObserverWindow, Unknown(), 0);
    case ObserverKind::Validity:
      return observer.Aim(CommandWindow(), &Callback::SetValidityWindow, Unknown(),
                          com::Bstr(Parameter().id));
    default: return E_INVALIDARG;
  }
}

HRESULT CParameterCtrl::Observe(std::initializer_list<ObserverKind> kinds, const std::wstring& id) {
  HRESULT result = S_OK;
  for (const ObserverKind kind : kinds) {
    if (!m_info.manager || !Applies(kind)) continue;
    result = Aim(kind);
    CallbackObserver& observer = Observer(kind);
    auto attach = [&] {
      return observer.Attach(id.empty() ? Parameter().id : id, m_info.manager.Get(), Channel());
    };
    if (FAILED(attach()) && kind == ObserverKind::Status) {
      observer.SetKind(ObserverKind::SimpleStatus);
      attach();
    }
  }
  return result;
}

STDMETHODIMP CParameterCtrl::EnableObservers(int) {
  return GuardAlive([&] {
    m_accessor.SwitchObserver(Channel());
    for (CBaseDtmObject* observer : m_switchOrder) observer->SwitchObserver(Channel());
  });
}

STDMETHODIMP CParameterCtrl::GetDimension(long* label, long* value, long* unit, long* height) {
  return PutDimension(m_needed, label, value, unit, height);
}

STDMETHODIMP CParameterCtrl::SetLayout(long label, long value, long unit) {
  return GuardAlive([&] {
    m_granted = {label, value, unit};
    const FieldSpans spans = Spans(m_granted);
    m_label.MoveTo(spans.label.left);
    m_unit.MoveTo(spans.unit.left);
    if (HasIconColumn()) PlaceInSpan(m_icon.Handle(), spans.icon);
    return PlaceValue(spans.value);
  });
}

STDMETHODIMP CParameterCtrl::DisplayActivation(long active) {
  return GuardAlive([&] {
    if (!std::exchange(m_displayActive, active != 0)) UpdateNeededSize();
  });
}

FieldSize CParameterCtrl::MeasureLabelAndUnit() {
  const SIZE label = m_label.GetTextExtent(), unit = m_unit.GetTextExtent();
  return {label.cx, 0, unit.cx, std::max(label.cy, unit.cy)};
}

bool CParameterCtrl::UpdateNeededSize() {
  if (!m_displayActive || !Handle()) return false;
  const FieldSize previous = std::exchange(m_needed, MeasureField());
  return NeedsNewLayout(m_needed, previous.height, m_granted);
}

void CParameterCtrl::CheckLayout() {
  if (UpdateNeededSize()) RequestLayout();
}

}  // namespace dispbase
