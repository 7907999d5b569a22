/*
 * Shows a device value as text and turns what the user types back into a value to write. OnValue
 * stores each changed value with its text, but leaves the window alone while input is held or the
 * report merely echoes a keystroke. OnTyped writes at once or waits for Enter, which Confirm
 * handles; both take typed text through ReadInput. Text typed while a write is pending is flagged
 * in m_typedDuringWrite, and is later either resumed by ContinueInput or dropped.
 */
#include "displays/edit/EditDisplayCtrl.h"

#include <algorithm>

#include "dispbase/windows/StaticItem.h"
#include "dispbase/writing/ValueWindow.h"
#include "displays/edit/Resource.h"

namespace displays {

using namespace dispbase;

namespace {

// The frame and the margins of the value window.
constexpr int kRoomAroundText = 12;
constexpr UINT kSimpleBeep = 0xFFFFFFFF;

// Reports of different types differ even when their texts match, and two VT_NULL are the same
// without a conversion to text.
bool IsSameValue(const VARIANT& before, const VARIANT& now) {
  return before.vt == now.vt && (now.vt == VT_NULL || com::ToText(before) == com::ToText(now));
}

// A format may round a number, show it in another base or add text to it, and a text is shown without its
// trailing blanks. Writing what is shown back must not change the value.
std::optional<com::Variant> AsReported(const VARIANT& reported, VarType type) {
  switch (CategoryOf(type)) {
    case TypeCategory::Floating:
      if (const auto number = com::ToDouble(reported)) return com::Variant(*number);
      break;
    case TypeCategory::Signed:
      if (const auto number = ReadInteger(reported, type)) return com::Variant(static_cast<long>(*number));
      break;
    case TypeCategory::Unsigned:
      if (const auto number = ReadInteger(reported, type)) return com::Variant(static_cast<ULONG>(*number));
      break;
    case TypeCategory::Text:
      if (const auto text = com::ToText(reported)) return com::Variant(*text);
      break;
    default: break;
  }
  return std::nullopt;
}

}  // namespace

CEditDisplayCtrl::CEditDisplayCtrl()
    : WithOwnInterface(__uuidof(EditDisplayCtrl), {IDC_LABEL, IDC_UNIT, IDC_STATUS},
                       {ObserverKind::Ranges, ObserverKind::Unit, ObserverKind::Status, ObserverKind::Format,
                        ObserverKind::LabelRef}) {
  m_edit.KeepAliveDuringMessages(*this);
}

void CEditDisplayCtrl::OnInitDialog() {
  InputCtrl::OnInitDialog();
  RECT rect = ValueRow(Handle());
  --rect.bottom;  // as low as that of a read-only field
  CreateValueWindow(m_edit,
                    {.className = L"Edit",
                     .parent = Handle(),
                     .style = ES_AUTOHSCROLL | WS_TABSTOP,
                     .exStyle = WS_EX_CLIENTEDGE,
                     .rect = rect,
                     .id = IDC_EDIT},
                    DefaultFont());
}

// The datatype is read first because the choice of the value window depends on it.
// m_allowsIeeeTexts must be set before Translate, whose tooltip is built from Rules(), and
// Translate reads the format before ObserveValue asks for values to be shown in it.
HRESULT CEditDisplayCtrl::ConnectParameter() {
  Accessor().ReadParameterDatatype(Parameter().id, Parameter().kind, Model());
  SetTypeRanges();
  ChooseValueWindow();
  m_beepsOnError = Feature(L"RequestToBeepOnRangeErrorInEditProcess") == L"Enabled";
  m_allowsIeeeTexts = Feature(L"WriteIEEEValue") == L"Always";
  Translate();
  ObserveValue();
  Observe({ObserverKind::Ranges, ObserverKind::Unit, ObserverKind::Status, ObserverKind::Format,
           ObserverKind::LabelRef});
  if (const auto container = Container()) container->RestoreFocus(0);
  CheckLayout();
  return S_OK;
}

void CEditDisplayCtrl::ChooseValueWindow() {
  const VarType type = Accessor().GetVarType();
  if (type == TYPE_DD_PASSWORD) m_edit.MakePassword();
  if (IsWritable()) {
    if (type == TYPE_DD_VISIBLE_STR_PACKED) ui::ModifyStyle(m_edit.Handle(), 0, ES_UPPERCASE);
    return;
  }
  // OnInitDialog has already made the edit window, so it is only hidden and taken out of the tab
  // order. Once m_readOnly exists, ValueWindow() returns that instead.
  ui::Show(m_edit.Handle(), false);
  ui::ModifyStyle(m_edit.Handle(), WS_TABSTOP, WS_DISABLED);
  CreateReadOnlyValue(m_readOnly, Handle(), DefaultFont());
}

void CEditDisplayCtrl::Translate() {
  ReadTexts();
  Accessor().ReadParameterFormat(Parameter().id, Parameter().kind, Model());
  ShowLabelTexts();
  LabelToolTip().SetSecondText(RangeText(Rules(), Hints()));
}

FieldSize CEditDisplayCtrl::MeasureField() {
  const std::wstring text = ui::Text(ValueWindow());
  FieldSize size =
      MeasureAround(text.empty() ? 0 : MeasureText(text).cx, ui::RectInParent(ValueWindow()).bottom);
  // A text 40 pixels wide asks for 12 more, while an empty field asks for nothing beyond what
  // MeasureAround returned.
  if (!text.empty()) size.value += kRoomAroundText;
  return size;
}

HRESULT CEditDisplayCtrl::PlaceValue(Span span) {
  PlaceInSpan(ValueWindow(), span);
  return S_OK;
}

STDMETHODIMP CEditDisplayCtrl::GetPossibleCursorWindow(long* window) {
  return com::Guard([&] { com::Put(window, IsWritable() ? ui::ToLong(m_edit.Handle()) : 0); });
}

InputRules CEditDisplayCtrl::Rules() {
  return {Accessor().GetVarType(), Ranges(), GetMaxTextLength(), m_allowsIeeeTexts};
}

HintSource CEditDisplayCtrl::Hints() {
  return {[this](std::wstring_view id) { return GetGuiLabelText(id); },
          [this](double bound) { return Accessor().ValueToText(com::Variant(bound)).text; }};
}

STDMETHODIMP CEditDisplayCtrl::SetText(BSTR text) {
  return GuardAlive([&] {
    ShowText(com::Text(text));
    return S_FALSE;
  });
}

void CEditDisplayCtrl::ShowText(const std::wstring& text) {
  const bool keepsBlanks = CategoryOf(Accessor().GetVarType()) == TypeCategory::Text;
  const std::wstring shown = keepsBlanks ? text : text::TrimLeft(text);
  m_echoes.clear();
  // Compared before trimming: a number's text "  12.5" is shown as "12.5" and still counts as the
  // device's, so Enter writes the reported value rather than the text.
  m_showsDeviceValue = text == m_valueText;
  if (m_readOnly.Handle()) {
    SetTextWithLiteralAmpersands(m_readOnly.Handle(), L' ' + shown);
  } else {
    m_edit.SetText(shown);
  }
  CheckLayout();
}

void CEditDisplayCtrl::ShowDeviceValue() {
  ShowText(m_valueText);
  CheckDeviceValue();
}

void CEditDisplayCtrl::CheckDeviceValue() {
  if (m_value && !IsHeld()) MarkOutOfRange(!IsInRange(*m_value));
}

void CEditDisplayCtrl::ShowState(IconState state) {
  if (state == IconState::InputError && m_beepsOnError && IsHeld()) MessageBeep(MB_ICONEXCLAMATION);
  InputCtrl::ShowState(state);
}

void CEditDisplayCtrl::OnValue(long, const VARIANT& value) {
  com::Variant reported(value);
  if (m_value && IsSameValue(*m_value, reported)) return;
  m_valueText = Accessor().ValueToText(reported).text;
  m_value = std::move(reported);
  AcknowledgeValue();
  // IsEcho is asked first because it also removes the matched echo, which has to happen even while
  // input is held.
  if (!IsEcho(m_valueText) && !ShowsInput()) ShowText(m_valueText);
  CheckDeviceValue();
}

// The "1.000" that comes back for the "1" of "12" must not take its place: the "2" would be added to it.
bool CEditDisplayCtrl::IsEcho(const std::wstring& text) {
  const auto echo = std::ranges::find(m_echoes, text);
  if (echo == m_echoes.end()) return false;
  // Echoes older than the match go too: with "1.000", "12.000" and "123.000" waiting, a report of
  // "12.000" leaves only "123.000".
  m_echoes.erase(m_echoes.begin(), std::next(echo));
  return true;
}

void CEditDisplayCtrl::OnRangesChanged() {
  LabelToolTip().SetSecondText(RangeText(Rules(), Hints()));
  // The value is the same, but new limits may put it outside or back inside.
  CheckDeviceValue();
}

void CEditDisplayCtrl::OnFormatChanged() {
  LabelToolTip().SetSecondText(RangeText(Rules(), Hints()));
  m_valueText = Accessor().ValueToText(m_value.value_or(com::Variant())).text;
  if (!ShowsInput()) ShowText(m_valueText);
  CheckDeviceValue();
}

ui::Result CEditDisplayCtrl::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_CHAR: return OnChar(message.wParam);
    case WM_COMMAND:
      if (message.wParam == MAKEWPARAM(IDC_EDIT, EN_CHANGE) && m_edit.TakeUsersChange()) OnTyped();
      return 0;
    case WM_KX_SETFOCUS:
      Enter(m_edit.Handle());
      // During a pending write the user may be in the middle of typing, and the next key would
      // replace a selected text.
      if (!IsWritePending()) m_edit.SelectAll();
      return 0;
    case WM_KX_KILLFOCUS: Leave(); return 0;
    case WM_KX_ACTIVATE_MDICHILD: TellFrame(WM_KX_ACTIVATE_MDICHILD); return 0;
    default: return InputCtrl::OnMessage(message);
  }
}

ui::Result CEditDisplayCtrl::OnChar(WPARAM character) {
  switch (character) {
    case VK_TAB: return TRUE;
    case VK_RETURN: Confirm(); return TRUE;
    case VK_ESCAPE: Cancel(); return TRUE;
    default: return ui::kUnhandled;
  }
}

std::optional<com::Variant> CEditDisplayCtrl::ReadInput() {
  auto [verdict, value] = ValidateInput(ui::Text(m_edit.Handle()), Rules());
  if (verdict == Verdict::Valid) return value;
  // From here on the user is disturbed by a beep, the focus and a tip, which must not happen once
  // the field has been left.
  if (HasLeft()) return std::nullopt;
  if (verdict == Verdict::Invalid || verdict == Verdict::OutOfRange) {
    MessageBeep(kSimpleBeep);
    if (!m_edit.HasFocus()) SetFocus(m_edit.Handle());
  }
  // An Invalid text gets the beep and the tip but no icon, OutOfRange gets all three, and other
  // failures get no simple beep.
  if (verdict != Verdict::Invalid) ShowState(IconState::InputError);
  ShowTip(ErrorText(verdict, Rules(), Hints()));
  return std::nullopt;
}

void CEditDisplayCtrl::OnTyped() {
  m_showsDeviceValue = false;
  m_typedDuringWrite = IsWritePending();
  if (Confirms()) ShowState(IconState::InputModified);
  const auto value = ReadInput();
  if (!value) return;
  if (Confirms()) return ShowPressEnterTip();
  // The text stays flagged and is read again as a whole later: if "1" is being written and "23"
  // follows, ContinueInput handles "123".
  if (IsWritePending()) return;
  // Recorded before the write, so that a report arriving inside Write already finds its echo.
  m_echoes.push_back(Accessor().ValueToText(*value).text);
  Write(*value);
}

void CEditDisplayCtrl::Confirm() {
  if (!IsWritePending() && m_edit.Handle() && !ShowsPlaceholder()) {
    // Enter on an untouched text avoids the rounding of the format: 1.23456 shown as "1.235" is
    // written back as 1.23456.
    if (const auto value = m_showsDeviceValue ? ReadDeviceValue() : ReadInput()) {
      m_edit.EndInput();
      // After Enter the device's own formatting may replace the text, so no report may be taken
      // for an echo any more.
      m_echoes.clear();
      Write(*value);
    }
  }
  m_edit.SelectAll();
}

// The text need not be one that could be typed, such as "0x80" or "5.0 %". A value that is not the type's, or
// lies outside the ranges, is judged by its text, as if it had been typed.
std::optional<com::Variant> CEditDisplayCtrl::ReadDeviceValue() {
  // m_value is set here: Confirm calls this only when m_showsDeviceValue holds, and
  // ShowsPlaceholder has then ruled out a missing value.
  if (IsInRange(*m_value)) {
    if (auto reported = AsReported(*m_value, Accessor().GetVarType())) return reported;
  }
  return ReadInput();
}

bool CEditDisplayCtrl::ShowsPlaceholder() const {
  return m_edit.ShowsMask() || (m_showsDeviceValue && (!m_value || m_value->vt == VT_EMPTY));
}

void CEditDisplayCtrl::OnStatus(long code, Outcome outcome) {
  // Started and running are only stages of a write; any other code ends it.
  if (code != async_status::kStarted && code != async_status::kRunning) EndWrite(outcome);
}

void CEditDisplayCtrl::OnWriteEnded(Outcome outcome) {
  if (outcome == Outcome::Failed) DropInput();
}

// What was typed while the write was pending follows it.
void CEditDisplayCtrl::ContinueInput() {
  // The flag is cleared before OnTyped, which sets it again if yet another write is pending.
  if (std::exchange(m_typedDuringWrite, false)) OnTyped();
}

void CEditDisplayCtrl::DropLaterInput() {
  if (m_typedDuringWrite) DropInput();
}

void CEditDisplayCtrl::DropInput() {
  // Left set, the flag would keep later reports off the screen through ShowsInput, and
  // ContinueInput would take up the dropped input again.
  m_typedDuringWrite = false;
  ShowDeviceValue();
}

}  // namespace displays
