// Counts the DD-processing calls into the SDK that are under way on this thread. The SDK may run a dialog
// inside one, and a control that is then given a message must not begin, end or write an item there.
//
// The calls of all controls, bars and the frame under one frame window count together on that window, since
// they live in modules of their own; a call that ends the last posts kSdkCallsEnded to it, so that what was
// put off meanwhile can follow.
#pragma once

#include <windows.h>

#include "interfaces/Messages.h"

namespace dispbase {

// What waits for the calls under way looks again after this long: a timer of its own, with this ID, since the
// message that the last call has ended may reach only the frame.
inline constexpr UINT_PTR kPutOffTimer = 0x52;
inline constexpr UINT kPutOffRetryMs = 20;

class OutgoingCall {
 public:
  explicit OutgoingCall(HWND commandWindow) : m_window(IsWindow(commandWindow) ? commandWindow : nullptr) {
    ++Depth();
    if (m_window) SetCount(m_window, Count(m_window) + 1);
  }
  OutgoingCall(const OutgoingCall&) = delete;
  ~OutgoingCall() {
    --Depth();
    if (!m_window || !IsWindow(m_window)) return;
    const INT_PTR left = Count(m_window) - 1;
    SetCount(m_window, left);
    if (left <= 0) PostMessageW(m_window, kSdkCallsEnded, 0, 0);
  }

  // Those of this module, and those counted on `commandWindow`.
  static bool AnyUnderWay(HWND commandWindow = nullptr) {
    return Depth() > 0 || (commandWindow && Count(commandWindow) > 0);
  }

 private:
  static INT_PTR Count(HWND window) { return reinterpret_cast<INT_PTR>(GetPropW(window, kSdkCallsProperty)); }
  static void SetCount(HWND window, INT_PTR count) {
    count > 0 ? static_cast<void>(SetPropW(window, kSdkCallsProperty, reinterpret_cast<HANDLE>(count)))
              : static_cast<void>(RemovePropW(window, kSdkCallsProperty));
  }
  static int& Depth() {
    static thread_local int depth = 0;
    return depth;
  }

  HWND m_window;
};

}  // namespace dispbase
