/*
 * Holds one window handle: the first focus found stays until Restore, which forgets it even when
 * the window is hidden or gone and no message is sent.
 */
#include "displaydlg/view/FocusMemory.h"

#include <utility>

#include "interfaces/Messages.h"

namespace displaydlg {

void FocusMemory::RememberFocusIn(HWND dialog) {
  if (!m_window && IsChild(dialog, GetFocus())) m_window = GetFocus();
}

void FocusMemory::Restore(HWND commandWindow) {
  const HWND window = std::exchange(m_window, nullptr);
  if (!commandWindow || !IsWindowVisible(window)) return;
  SendMessageW(commandWindow, WM_KX_SETFOCUS, reinterpret_cast<WPARAM>(GetFocus()),
               reinterpret_cast<LPARAM>(window));
}

}  // namespace displaydlg
