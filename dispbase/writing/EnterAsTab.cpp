#include "dispbase/writing/EnterAsTab.h"

namespace dispbase {

ui::Result CEnterAsTab::OnMessage(const ui::Message& message) {
  if (message.id == WM_GETDLGCODE) return Default(message) | DLGC_WANTALLKEYS;
  // Before the window's own procedure, which could not cope with being destroyed by the change of focus.
  if (message.id == WM_LBUTTONDOWN || message.id == WM_LBUTTONDBLCLK) SetFocus(Handle());
  if (message.id == WM_CHAR && Reports(static_cast<wchar_t>(message.wParam))) {
    TellParent(WM_CHAR, message.wParam, message.lParam);
  }
  return ui::kUnhandled;
}

bool CEnterAsTab::Reports(wchar_t character) const {
  return character == VK_TAB || character == VK_RETURN || character == VK_ESCAPE;
}

void CEnterAsTab::TellParent(UINT id, WPARAM wParam, LPARAM lParam) const {
  if (Handle()) SendMessageW(GetParent(Handle()), id, wParam, lParam);
}

}  // namespace dispbase
