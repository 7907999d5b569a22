// Marks a field that holds input which its display is not to be left without: a write that the device has
// not answered yet, or what is to follow one. The fields under one frame window count together on it, since
// they live in modules of their own, and the end of the last is posted to it as kInputsEnded.
#pragma once

#include <windows.h>

#include <utility>

#include "interfaces/Messages.h"

namespace dispbase {

class PendingInput {
 public:
  PendingInput() = default;
  PendingInput(const PendingInput&) = delete;
  PendingInput& operator=(const PendingInput&) = delete;
  ~PendingInput() { Set(nullptr, false); }

  // Counts on `commandWindow` from the first call that says so; the count is given back to that window.
  void Set(HWND commandWindow, bool pending) {
    if (std::exchange(m_pending, pending) == pending) return;
    if (pending) {
      m_window = IsWindow(commandWindow) ? commandWindow : nullptr;
      if (m_window) Add(m_window, 1);
    } else if (const HWND window = std::exchange(m_window, nullptr); window && IsWindow(window)) {
      if (Add(window, -1) == 0) PostMessageW(window, kInputsEnded, 0, 0);
    }
  }

 private:
  static INT_PTR Add(HWND window, INT_PTR change) {
    const INT_PTR count = reinterpret_cast<INT_PTR>(GetPropW(window, kInputsPendingProperty)) + change;
    count > 0 ? static_cast<void>(SetPropW(window, kInputsPendingProperty, reinterpret_cast<HANDLE>(count)))
              : static_cast<void>(RemovePropW(window, kInputsPendingProperty));
    return count;
  }

  bool m_pending = false;
  HWND m_window = nullptr;
};

}  // namespace dispbase
