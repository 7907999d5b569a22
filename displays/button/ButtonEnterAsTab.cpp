#include "displays/button/ButtonEnterAsTab.h"

namespace displays {
namespace {

constexpr UINT_PTR kFlashTimer = 1;
constexpr UINT kSecond = 1000;

}  // namespace

void CButtonEnterAsTabT::Flash() {
  SYSTEMTIME now;
  GetSystemTime(&now);
  m_flashing = SetTimer(Handle(), kFlashTimer, kSecond - now.wMilliseconds, nullptr);
  Send(BM_SETSTATE, m_flashing);
  UpdateWindow(Handle());
}

void CButtonEnterAsTabT::EndFlash() {
  if (!std::exchange(m_flashing, false)) return;
  KillTimer(Handle(), kFlashTimer);
  Send(BM_SETSTATE, FALSE);
}

void CButtonEnterAsTabT::SetEnabled(bool enabled) {
  if (!Handle()) return;  // it is made so
  ui::ModifyStyle(Handle(), WS_TABSTOP, enabled ? WS_TABSTOP : 0);
  EnableWindow(Handle(), enabled);
}

ui::Result CButtonEnterAsTabT::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_TIMER:
      if (message.wParam == kFlashTimer) EndFlash();
      break;
    // A pushed button takes the loss of the focus for a click, which would run the method again. The field
    // ends its item when the focus goes, and it does not see the button lose it.
    case WM_KILLFOCUS:
      EndFlash();
      TellParent(WM_KILLFOCUS, message.wParam, 0);
      return ui::kUnhandled;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: EndFlash(); break;
    case WM_KEYDOWN:
    case WM_KEYUP:
      if (message.wParam != VK_RETURN) EndFlash();
      break;
  }
  return CEnterAsTab::OnMessage(message);
}

}  // namespace displays
