// Counts the calls between the product and the SDK that are under way on this thread, in both directions:
// the DD-processing calls and functions that we make, and the SDK's calls into us, its notices and its
// requests. The SDK may run a dialog inside any of them and let the user's input through; and what its news
// makes us do, it would hear inside its own call. Either way nothing may begin, end or write an item, enter
// or leave a menu, or start a function then: that waits until the last of them has returned. Only what the
// SDK asks to be given up is ended inside its request.
//
// The calls of all controls, bars and the frame under one frame window count together on that window, since
// they live in modules of their own. The window keeps the count (SdkCallCount) and is told by messages sent
// to it, which cost little, since it belongs to the same thread: the SDK notifies often.
#pragma once

#include <windows.h>

#include <utility>

#include "interfaces/Messages.h"
#include "platform/ui/Window.h"

namespace dispbase {

// What waits for the calls under way looks again after this long: a timer of its own, with this ID, since the
// message that the last call has ended may reach only the frame.
inline constexpr UINT_PTR kPutOffTimer = 0x52;
inline constexpr UINT kPutOffRetryMs = 20;

// Stands for one call for as long as it lives: around each of our calls that the SDK may not get inside
// another, and around each method by which the SDK calls us.
class SdkCall {
 public:
  explicit SdkCall(HWND commandWindow)
      : m_window(commandWindow && SendMessageW(commandWindow, kSdkCallBegun, 0, 0) ? commandWindow
                                                                                   : nullptr) {
    ++Depth();
  }
  SdkCall(const SdkCall&) = delete;
  ~SdkCall() {
    --Depth();
    if (m_window && IsWindow(m_window)) SendMessageW(m_window, kSdkCallEnded, 0, 0);
  }

  // Whether the command window counts this call.
  bool IsCounted() const { return m_window != nullptr; }

  // Those of this module, and those counted on `commandWindow`.
  static bool AnyUnderWay(HWND commandWindow = nullptr) { return Depth() > 0 || Count(commandWindow) > 0; }
  static LRESULT Count(HWND commandWindow) {
    return commandWindow ? SendMessageW(commandWindow, kSdkCallsUnderWay, 0, 0) : 0;
  }

 private:
  static int& Depth() {
    static thread_local int depth = 0;
    return depth;
  }

  HWND m_window;
};

// The count that a command window keeps of the calls under way of all that it commands.
class SdkCallCount {
 public:
  // Answers the messages of SdkCall; leaves any other.
  ui::Result OnMessage(HWND window, const ui::Message& message) {
    switch (message.id) {
      case kSdkCallBegun: return ++m_count;
      case kSdkCallEnded:
        if (--m_count <= 0 && std::exchange(m_awaited, false)) PostMessageW(window, kSdkCallsEnded, 0, 0);
        return 0;
      case kSdkCallsUnderWay: return m_count;
      default: return ui::kUnhandled;
    }
  }
  int Count() const { return m_count; }
  // Posts kSdkCallsEnded to the window once the count is back at 0.
  void AwaitEnd() { m_awaited = true; }

 private:
  int m_count = 0;
  bool m_awaited = false;
};

}  // namespace dispbase
