// Remembers where the user was working, so that a field that is created anew does not take the focus away.
#pragma once

#include <windows.h>

namespace displaydlg {

class FocusMemory {
 public:
  void Remember(HWND window) { m_window = window; }
  // Remembers the focus when it is inside `dialog` and nothing is remembered yet.
  void RememberFocusIn(HWND dialog);
  // Has the frame's command window give the focus back, and forgets it.
  void Restore(HWND commandWindow);

 private:
  HWND m_window = nullptr;
};

}  // namespace displaydlg
