#include "displays/edit/EditEnterAsTab.h"

#include "interfaces/Messages.h"

namespace displays {
namespace {

constexpr wchar_t kCtrlV = 0x16;

bool ChangesText(const ui::Message& message) {
  const WPARAM key = message.wParam;
  switch (message.id) {
    case WM_CHAR: return key >= L' ' || key == VK_BACK || key == kCtrlV;
    case WM_KEYDOWN: return key == VK_DELETE || (key == VK_INSERT && GetKeyState(VK_SHIFT) < 0);
    case WM_PASTE:
    case WM_CLEAR:
    case WM_IME_COMPOSITION:
    case EM_REPLACESEL: return true;
    default: return false;
  }
}

}  // namespace

void CEditEnterAsTabT::MakePassword() {
  ui::ModifyStyle(Handle(), 0, ES_PASSWORD);
  Send(EM_SETPASSWORDCHAR, L'*');
  m_isPassword = true;
  m_showsMask = true;
}

void CEditEnterAsTabT::SetText(const std::wstring& text) {
  if (text != ui::Text(Handle())) {
    Replace(text);
    // Otherwise the next key would land in front of a text that the user may not have noticed.
    if (HasFocus()) SelectAll();
  }
  Send(EM_SETMODIFY, FALSE);
  m_showsMask = m_isPassword;
}

void CEditEnterAsTabT::EndInput() {
  const std::wstring typed = ui::Text(Handle());
  SetText(m_isPassword ? std::wstring(typed.size(), L'*') : typed);
}

void CEditEnterAsTabT::Replace(const std::wstring& text) {
  m_settingText = true;
  SetWindowTextW(Handle(), text.c_str());
  Send(EM_SETMODIFY, FALSE);
  m_settingText = false;
}

bool CEditEnterAsTabT::TakeUsersChange() {
  if (m_settingText || !Send(EM_GETMODIFY)) return false;
  // Changed in some way that ChangesText does not know: what is mask and what is input cannot be told.
  if (m_showsMask) DropMask();
  return true;
}

// Setting the text also empties the undo buffer, from which the mask could come back as input.
void CEditEnterAsTabT::DropMask() {
  Replace(L"");
  m_showsMask = false;
}

ui::Result CEditEnterAsTabT::OnMessage(const ui::Message& message) {
  if (m_showsMask && ChangesText(message)) {
    DropMask();
    const LRESULT result = Default(message);
    // Deleting finds nothing left to delete, and so reports nothing.
    if (!m_showsMask && !Send(EM_GETMODIFY)) {
      Send(EM_SETMODIFY, TRUE);
      TellParent(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Handle()), EN_CHANGE),
                 reinterpret_cast<LPARAM>(Handle()));
    }
    return result;
  }
  switch (message.id) {
    case WM_SETFOCUS: TellParent(WM_KX_SETFOCUS, message.wParam, message.lParam); return ui::kUnhandled;
    case WM_KILLFOCUS: TellParent(WM_KX_KILLFOCUS, message.wParam, message.lParam); return ui::kUnhandled;
    case WM_LBUTTONDOWN: {
      SetFocus(Handle());
      const LRESULT result = Default(message);
      TellParent(WM_KX_ACTIVATE_MDICHILD, message.wParam, message.lParam);
      return result;
    }
    default: return CEnterAsTab::OnMessage(message);
  }
}

}  // namespace displays
