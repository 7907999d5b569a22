/*
 * Connects the field to its parameter and turns what the SDK reports into a text, a lamp or a
 * status icon. ConnectParameter reads the type, texts and format, then subscribes. Values arrive
 * in OnValue, and ShowValue displays them by the kind of field. Range, status and communication
 * changes go through ShowState, where the state rule weighs them against the shared flags
 * m_outOfRange and m_communicationFailed.
 */
#include "staticdisplay/StaticDisplayCtrl.h"

#include "platform/ui/Drawing.h"
#include "staticdisplay/Resource.h"

namespace staticdisplay {
namespace {

using dispbase::ObserverKind;

constexpr wchar_t kCommunicationStatus[] = L"__MVX__LASTCOMMUNICATIONSTATUS";

}  // namespace

CStaticDisplayCtrl::CStaticDisplayCtrl()
    : WithOwnInterface(__uuidof(StaticDisplayCtrl), {IDC_LABEL, IDC_UNIT, IDC_STATUS_ICON},
                       {ObserverKind::Ranges, ObserverKind::Unit, ObserverKind::Status, ObserverKind::Format,
                        ObserverKind::LabelRef, ObserverKind::ValidItems, ObserverKind::ExtValidItems,
                        ObserverKind::Validity, ObserverKind::Handling}) {
  KeepWithObservers(m_statusObserver, ObserverKind::Validity);
  KeepWithObservers(m_communicationObserver);
}

// Only stores the name. ObserveParameter reads it while connecting, so it has to be set before
// that.
STDMETHODIMP CStaticDisplayCtrl::SetStatusVarRef(BSTR statusVariable) {
  return com::Guard([&] { m_statusVariable = com::Text(statusVariable); });
}

// The field writes nothing, and needs the menu's ID only for its help.
STDMETHODIMP CStaticDisplayCtrl::SetDDMenuID(IUnknown*, BSTR menuId, int channel) {
  return CRangeDisplayCtrl::SetDDMenuID(nullptr, menuId, channel);
}

STDMETHODIMP CStaticDisplayCtrl::SetIsDeviceStatus(long isDeviceStatus) {
  m_isDeviceStatus = isDeviceStatus != 0;
  return S_OK;
}

STDMETHODIMP CStaticDisplayCtrl::GetIsDeviceStatus(long* isDeviceStatus) {
  return com::Guard([&] { com::Put(isDeviceStatus, m_isDeviceStatus); });
}

// Only stores the font. ConnectParameter applies it and ReadAndShowTexts applies its colours, so a
// later call changes nothing on the screen by itself.
STDMETHODIMP CStaticDisplayCtrl::SetFontInfo(VARIANT face, VARIANT normalColor, VARIANT visitedColor,
                                             VARIANT height, VARIANT weight, VARIANT italic,
                                             VARIANT underline) {
  return com::Guard([&] {
    m_headlineFont = ReadHeadlineFont(face, normalColor, visitedColor, height, weight, italic, underline);
  });
}

// The order of the tests matters: a headline stays a headline even when marked as device status,
// and an LED control so marked counts as DeviceStatus, not as Led.
FieldKind CStaticDisplayCtrl::Kind() const {
  if (GetControlType() == CONTROL_HEADLINE) return FieldKind::Headline;
  if (m_isDeviceStatus) return FieldKind::DeviceStatus;
  return GetControlType() == CONTROL_LED || FollowsHandling() ? FieldKind::Led : FieldKind::Value;
}

HRESULT CStaticDisplayCtrl::ConnectParameter() {
  PrepareValueWindow();
  Accessor().ReadParameterDatatype(Parameter().id, Parameter().kind, Model());
  ReadAndShowTexts();
  // Needs m_header, which ReadAndShowTexts has just filled.
  if (m_inHeader) ApplyHeaderSettings();
  if (Kind() == FieldKind::Headline) {
    UseLabelFont(m_headlineFont.ToLogFont(GetDeviceCaps(ui::ClientDc(nullptr), LOGPIXELSY)));
  }
  HRESULT result = Accessor().ReadParameterFormat(Parameter().id, Parameter().kind, Model());
  SetTypeRanges();
  // A fixed text is already in place after ReadAndShowTexts, so nothing is observed for it.
  if (!IsFixedText()) result = ObserveParameter();
  UpdateNeededSize();
  return result;
}

void CStaticDisplayCtrl::Translate() {
  ReadAndShowTexts();
  if (GetParType() == PAR_META) SetUnit(com::Bstr(L""));
  ShowValue();
}

void CStaticDisplayCtrl::ReadAndShowTexts() {
  if (m_inHeader) {
    m_header = ReadHeaderSettings(Model(), ModuleId(), FunctionId());
    Accessor().SetDDMenuID(nullptr, m_header.menuName.c_str(), Channel());
  }
  ReadTexts();
  Accessor().ReadParameterTypeInfo(Parameter().id, Parameter().kind, Model());
  const bool isHeadline = Kind() == FieldKind::Headline;
  ShowLabelTexts(!isHeadline);
  if (isHeadline) Label().SetColors(m_headlineFont.normalColor, m_headlineFont.visitedColor);
  if (IsFixedText()) ShowText(Accessor().GetValueText());
}

HRESULT CStaticDisplayCtrl::ObserveParameter() {
  ObserveValue();
  HRESULT result =
      Observe({ObserverKind::Unit, ObserverKind::Ranges, ObserverKind::Status, ObserverKind::Format,
               ObserverKind::LabelRef, ObserverKind::ValidItems, ObserverKind::ExtValidItems});
  if (!m_statusVariable.empty()) {
    // The handle is set before observing starts, so that OnValue can tell even the first report
    // from the parameter's own value.
    m_statusObserver.SetItemHandle(Channel(), kStatusVariableHandle);
    ObserveValueOf(m_statusVariable, m_statusObserver);
  }
  if (FollowsCommunication()) {
    m_communicationObserver.SetItemHandle(Channel(), kCommunicationHandle);
    ObserveValueOf(kCommunicationStatus, m_communicationObserver);
  }
  if (m_inHeader) result = Observe({ObserverKind::Validity});
  if (FollowsHandling()) result = Observe({ObserverKind::Handling}, m_statusVariable);
  return result;
}

// Sorts the reports by the handle given when observing began. A field that follows the handling
// ignores the status variable's value here, because its lamp comes through SetTransparentObserver.
void CStaticDisplayCtrl::OnValue(long handle, const VARIANT& value) {
  if (handle == kValueHandle) {
    m_value = value;
    ShowValue();
  } else if (handle == kStatusVariableHandle && m_isDeviceStatus && !FollowsHandling()) {
    ShowState(LampOfStatusVariable(value));
  } else if (handle == kCommunicationHandle && FollowsCommunication()) {
    SetCommunicationFailed(IsCommunicationFailure(value));
  }
}

// Until the SDK has reported a value there is none to show, not even a zero.
void CStaticDisplayCtrl::ShowValue() {
  if (!m_value) return;
  if (Kind() == FieldKind::Led) {
    if (!FollowsHandling()) StatusIcon().SetState(LampOfValue(*m_value));
    return;
  }
  // Without a status variable the value itself drives the icon. With one, OnValue sets the icon
  // instead.
  if (m_isDeviceStatus && m_statusVariable.empty() && !FollowsHandling()) {
    if (const auto lamp = Accessor().ValueToState(*m_value)) ShowState(*lamp);
  }
  m_valueText = Accessor().ValueToDisplayText(*m_value);
  // Must follow the assignment of m_valueText, which CheckValue dereferences without a test.
  CheckValue();
  ShowText(m_valueText->fitsType ? m_valueText->text : L"");
}

void CStaticDisplayCtrl::OnRangesChanged() {
  // m_valueText is set only after m_value, so this one test covers both. An LED field returns from
  // ShowValue before it makes a text.
  if (m_valueText) CheckValue();
}

// Acts only when the result changes. With a range of 0 to 100, the values 50, 120, 130, 70 lead to
// InputError at 120, nothing at 130 and Restore at 70.
void CStaticDisplayCtrl::CheckValue() {
  const bool outOfRange = !m_valueText->fitsType || (Ranges().IsSet() && !IsInRange(*m_value));
  if (std::exchange(m_outOfRange, outOfRange) != outOfRange) {
    ShowState(outOfRange ? IconState::InputError : IconState::Restore);
  }
}

STDMETHODIMP CStaticDisplayCtrl::SetValidEnumItems(VARIANT items) {
  return GuardAlive([&] {
    // m_value is kept, so the text can be made anew without waiting for another report.
    if (Accessor().SetValidItems(items, Accessor().GetConditionalAttribute())) ShowValue();
  });
}

STDMETHODIMP CStaticDisplayCtrl::SetTransparentObserver(int, VARIANT handling) {
  return GuardAlive([&] {
    const IconState lamp = LampOfHandling(handling);
    // ShowState leaves the icon of an LED alone.
    const bool isHandlingLed = Kind() == FieldKind::Led && FollowsHandling();
    isHandlingLed ? StatusIcon().SetState(lamp) : ShowState(lamp);
  });
}

void CStaticDisplayCtrl::SetCommunicationFailed(bool failed) {
  // The flag has to change before ShowState is called, since the state rule receives it there.
  if (std::exchange(m_communicationFailed, failed) == failed) return;
  ui::Show(m_valueWindow, !failed);
  ShowState(IconState::Restore);
}

void CStaticDisplayCtrl::ShowState(IconState state) {
  if (IsLabelOnly(Kind())) return;
  // In the header the icon is visible only for a device status.
  if (m_inHeader) ui::Show(StatusIcon().Handle(), m_isDeviceStatus);
  // When the rule returns nothing, the icon keeps its present state.
  if (const auto shown =
          m_stateRule.Apply(state, {m_inHeader, Channel(), m_outOfRange, m_communicationFailed})) {
    StatusIcon().SetState(*shown);
  }
}

}  // namespace staticdisplay
