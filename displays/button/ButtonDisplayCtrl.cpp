#include "displays/button/ButtonDisplayCtrl.h"

#include "dispbase/writing/ValueWindow.h"
#include "displays/button/Resource.h"

namespace displays {

using namespace dispbase;

namespace {

// Where the button stands until its first place gives it its column.
constexpr RECT kButtonInDialogUnits = {60, 0, 110, 13};

}  // namespace

CButtonDisplayCtrl::CButtonDisplayCtrl()
    : WithOwnInterface(__uuidof(ButtonDisplayCtrl), {IDC_LABEL, 0, IDC_STATUS}, {}) {}

void CButtonDisplayCtrl::OnInitDialog() {
  WritingCtrl::OnInitDialog();
  m_buttonRow = kButtonInDialogUnits;
  MapDialogRect(Handle(), &m_buttonRow);
}

void CButtonDisplayCtrl::CreateButton(Span span) {
  CreateValueWindow(m_button,
                    {.className = L"Button",
                     .parent = Handle(),
                     .style = BS_PUSHBUTTON | (IsWritable() ? DWORD{WS_TABSTOP} : DWORD{WS_DISABLED}),
                     .rect = {span.left, m_buttonRow.top, span.right, m_buttonRow.bottom},
                     .text = m_text.c_str(),
                     .id = IDC_BUTTON},
                    DefaultFont());
}

HRESULT CButtonDisplayCtrl::ConnectParameter() {
  Translate();
  m_button.SetEnabled(IsWritable());
  Accessor().SetKind(ObserverKind::Validity);
  ObserveValue();
  CheckLayout();
  return S_OK;
}

void CButtonDisplayCtrl::Translate() {
  const bool withLink = Feature(L"EnableHyperlinksInMethods") == L"Enabled";
  ReadTexts();
  ShowLabelTexts(withLink);
  LabelToolTip().Watch(withLink ? Label().Handle() : nullptr);
}

FieldSize CButtonDisplayCtrl::MeasureField() {
  return MeasureAround(ui::Width(m_buttonRow), m_buttonRow.bottom);
}

HRESULT CButtonDisplayCtrl::PlaceValue(Span span) {
  if (m_button.Handle()) {
    PlaceInSpan(m_button.Handle(), span);
  } else {
    CreateButton(span);
  }
  return S_OK;
}

STDMETHODIMP CButtonDisplayCtrl::SetText(BSTR text) {
  return GuardAlive([&] {
    m_text = com::Text(text);
    if (m_button.Handle()) SetWindowTextW(m_button.Handle(), m_text.c_str());
    CheckLayout();
  });
}

STDMETHODIMP CButtonDisplayCtrl::SetHandlingType(VARIANT handling) {
  return GuardAlive([&] {
    WritingCtrl::SetHandlingType(handling);
    m_button.SetEnabled(IsWritable());
  });
}

ui::Result CButtonDisplayCtrl::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_CHAR: return OnChar(message);
    case WM_COMMAND:
      if (message.wParam == MAKEWPARAM(IDC_BUTTON, BN_CLICKED)) {
        NotifyFocus(m_button.Handle());
        Press();
      }
      return 0;
    case WM_SETFOCUS:
      NotifyFocus(m_button.Handle());
      if (GetParType() != PAR_MODULE) BeginMethod();
      break;
    case WM_KILLFOCUS: EndMethod(); break;
  }
  return WritingCtrl::OnMessage(message);
}

ui::Result CButtonDisplayCtrl::OnChar(const ui::Message& message) {
  if (message.wParam == VK_TAB) return TRUE;
  if (message.wParam != VK_RETURN) return ui::kUnhandled;
  // A key that is held down is one press.
  if (IsWritable() && !(HIWORD(message.lParam) & KF_REPEAT)) {
    if (m_button.Handle()) m_button.Flash();
    Press();
  }
  return TRUE;
}

void CButtonDisplayCtrl::Press() {
  if (!IsWritable()) return;
  if (GetParType() == PAR_MODULE) {
    return TellFrame(WM_COMMAND, WM_DISPLAYMODULE, reinterpret_cast<LPARAM>(Parameter().id.c_str()));
  }
  if (PutOff()) {
    m_pressDue = true;
    return;
  }
  BeginMethod();
  // Asked again: the news that takes the right away may come inside BeginItem.
  if (IsWritable()) StartWrite(com::Variant());
  EndMethod();
}

// A press meanwhile runs the method, which ends the item as a press does.
void CButtonDisplayCtrl::SyncWithFocus() {
  if (std::exchange(m_pressDue, false)) return Press();
  if (GetParType() != PAR_MODULE) WritingCtrl::SyncWithFocus();
}

// The user pressed while the menu was entered, so the method runs in it before the display goes.
void CButtonDisplayCtrl::FinishInMenu() {
  if (std::exchange(m_pressDue, false)) Press();
  m_pressDue = false;  // a call that is still under way keeps it from running in this menu at all
  WritingCtrl::FinishInMenu();
}

}  // namespace displays
