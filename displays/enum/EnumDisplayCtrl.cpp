#include "displays/enum/EnumDisplayCtrl.h"

#include "dispbase/writing/ValueWindow.h"
#include "displays/enum/ItemWidth.h"
#include "displays/enum/Resource.h"
#include "displays/enum/buttons/CheckBoxPresentation.h"
#include "displays/enum/buttons/RadioPresentation.h"
#include "displays/enum/presentations/ComboPresentation.h"
#include "displays/enum/presentations/ListPresentation.h"
#include "displays/enum/presentations/TextPresentation.h"

namespace displays {

using namespace dispbase;

CEnumDisplayCtrl::CEnumDisplayCtrl()
    : WithOwnInterface(__uuidof(EnumDisplayCtrl), {IDC_LABEL, IDC_UNIT, IDC_STATUS},
                       {ObserverKind::Unit, ObserverKind::Status, ObserverKind::ValidItems,
                        ObserverKind::ExtValidItems, ObserverKind::LabelRef}) {}

STDMETHODIMP CEnumDisplayCtrl::SetHandlingByDisplay() {
  m_handlingByDisplay = true;
  return S_OK;
}

STDMETHODIMP CEnumDisplayCtrl::GetPossibleCursorWindow(long* window) {
  if (window) *window = 0;
  return E_FAIL;
}

HRESULT CEnumDisplayCtrl::ConnectParameter() {
  if (!Model()) return S_OK;
  ReadTexts();
  const HRESULT typeInfo = Accessor().ReadParameterTypeInfo(Parameter().id, Parameter().kind, Model());
  if (!m_handlingByDisplay) SetHandling(Accessor().GetHandling());
  if (typeInfo == S_OK && Handle() && !m_presentation) m_presentation = MakePresentation();
  ShowLabelTexts();
  ShowItems();
  ObserveValue();
  Observe({ObserverKind::Unit, ObserverKind::Status, ObserverKind::LabelRef, ObserverKind::ValidItems,
           ObserverKind::ExtValidItems});
  CheckLayout();
  return S_OK;
}

std::unique_ptr<Presentation> CEnumDisplayCtrl::MakePresentation() {
  const Presentation::Site site{
      *this, Handle(), DefaultFont(), ValueRow(Handle()), IsWritable(), Accessor().Items().Width()};
  switch (const enCtrlType type = GetControlType()) {
    case CONTROL_LIST: return std::make_unique<ListPresentation>(site);
    case CONTROL_RADIO: return std::make_unique<RadioPresentation>(site);
    case CONTROL_CHECKBOX: return std::make_unique<CheckBoxPresentation>(site);
    default:
      if (!site.writable) return std::make_unique<TextPresentation>(site);
      return std::make_unique<ComboPresentation>(site, type == CONTROL_EDIT || type == CONTROL_COMBO);
  }
}

void CEnumDisplayCtrl::Translate() {
  if (m_selecting) Cancel();
  ReadTexts();
  Accessor().ReadParameterTypeInfo(Parameter().id, Parameter().kind, Model());
  ShowLabelTexts();
  ShowItems();
}

STDMETHODIMP CEnumDisplayCtrl::Disconnect() {
  return GuardAlive([&] {
    m_selecting = false;
    const HRESULT result = InputCtrl::Disconnect();
    if (m_presentation) m_presentation->Disconnect();
    return result;
  });
}

FieldSize CEnumDisplayCtrl::MeasureField() {
  const int widestItem =
      Accessor().GetMaxTextWidth([&](const std::wstring& text) { return MeasureText(text).cx; });
  return MeasureAround(widestItem + RoomBesideItemText(), m_presentation ? m_presentation->Bottom() : 0);
}

HRESULT CEnumDisplayCtrl::PlaceValue(Span span) {
  if (!m_presentation) return S_FALSE;
  m_presentation->Place(span);
  return S_OK;
}

void CEnumDisplayCtrl::ShowItems() {
  if (m_presentation) m_presentation->SetItems(Accessor().Items().Current());
  ShowValue();
}

void CEnumDisplayCtrl::ShowValue() {
  if (!m_presentation) return;
  const bool isItem = m_presentation->Show(m_value);
  MarkOutOfRange(m_hasValue && (!m_value || !isItem));
}

STDMETHODIMP CEnumDisplayCtrl::SetValidEnumItems(VARIANT items) {
  return GuardAlive([&] {
    m_missedReport = true;
    const std::vector<EnumItem> shown =
        m_presentation ? m_presentation->Items() : Accessor().Items().Current();
    Accessor().SetValidItems(items, Accessor().GetConditionalAttribute());
    if (m_selecting || Accessor().Items().Current() == shown) return S_FALSE;
    ShowItems();
    CheckLayout();
    return S_OK;
  });
}

void CEnumDisplayCtrl::OnValue(long, const VARIANT& value) {
  m_missedReport = true;
  // An empty value is none, not a 0 that would mark the item 0 or clear every box. Bits are bits: a set with
  // the highest one on is a negative number here.
  const bool isValue = value.vt != VT_EMPTY;
  const auto number = isValue ? ReadInteger(value, Accessor().GetVarType()) : std::nullopt;
  const auto reported = number ? std::optional(static_cast<long>(*number)) : std::nullopt;
  if (m_presentation) m_presentation->SetDeviceValue(reported);
  if (m_selecting || (m_hasValue == isValue && reported == m_value)) return;
  m_hasValue = isValue;
  m_value = reported;
  AcknowledgeValue();
  ShowValue();
  EndWrite(Outcome::None);
}

void CEnumDisplayCtrl::OnStatus(long, Outcome outcome) {
  if (outcome != Outcome::None) EndWrite(outcome);
}

void CEnumDisplayCtrl::OnWriteEnded(Outcome outcome) {
  if (outcome == Outcome::Succeeded) {
    m_hasValue = true;
    m_value = AtWidth(m_written, Accessor().Items().Width());
    if (m_presentation) m_presentation->SetDeviceValue(m_value);
  }
  ShowValue();
  // A selection that was begun while the write was pending has just been undone.
  if (!m_confirming) EndSelection();
}

ui::Result CEnumDisplayCtrl::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
    case WM_KEYDOWN: return 0;
    case WM_CHAR: return OnChar(message.wParam);
    case WM_COMMAND:
      if (m_presentation)
        m_presentation->OnCommand(HIWORD(message.wParam), reinterpret_cast<HWND>(message.lParam));
      return 0;
    case WM_NOTIFY:
      if (const auto* header = reinterpret_cast<const NMHDR*>(message.lParam);
          header && header->code == BN_CLICKED && m_presentation) {
        m_presentation->OnCommand(BN_CLICKED, header->hwndFrom);
      }
      break;
    case WM_SETFOCUS: BeginMethod(); break;
    case WM_KILLFOCUS:
      if (!ui::Contains(Handle(), reinterpret_cast<HWND>(message.wParam))) Leave();
      break;
  }
  return InputCtrl::OnMessage(message);
}

LRESULT CEnumDisplayCtrl::OnChar(WPARAM character) {
  switch (character) {
    case VK_RETURN:
      // Boxes that are clear only because no value has come yet, or none that the type holds, stand for no
      // value.
      if (m_value || m_selecting) Confirm();
      return TRUE;
    case VK_ESCAPE: Cancel(); return TRUE;
    default: return m_presentation && m_presentation->OnChar(static_cast<wchar_t>(character));
  }
}

void CEnumDisplayCtrl::OnBrowsing() {
  if (Confirms()) OnMarked();
}

void CEnumDisplayCtrl::OnMarked() {
  if (std::exchange(m_selecting, true)) return;
  m_missedReport = false;
  if (!Confirms()) return;
  ShowState(IconState::InputModified);
  ShowPressEnterTip();
}

void CEnumDisplayCtrl::OnChosen() { Confirms() ? OnMarked() : Confirm(); }

void CEnumDisplayCtrl::OnClicked() {
  BeginMethod();
  OnChosen();
}

void CEnumDisplayCtrl::Confirm() {
  if (IsWritePending()) return EndSelection();
  const auto chosen = m_presentation ? m_presentation->Chosen() : std::nullopt;
  // The device may have withdrawn the item during the selection.
  if (!chosen || !m_presentation->IsOffered(*chosen, Accessor().Items().Current())) return Cancel();
  m_written = *chosen;
  m_confirming = true;
  Write(com::Variant(*chosen));
  m_confirming = false;
  EndSelection();
}

void CEnumDisplayCtrl::DropInput() {
  ShowValue();
  m_missedReport = true;
  EndSelection();
}

void CEnumDisplayCtrl::EndSelection() {
  if (!std::exchange(m_selecting, false) || !m_missedReport) return;
  // An observer that is switched on is told the present state.
  for (CBaseDtmObject* observer : std::initializer_list<CBaseDtmObject*>{
           &Accessor(), &Observer(ObserverKind::ValidItems), &Observer(ObserverKind::ExtValidItems)}) {
    if (observer->DisableObserver(Channel())) observer->EnableObserver(Channel());
  }
}

}  // namespace displays
