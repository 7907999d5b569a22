// A top-level window to put controls in, the message loop, and input as a user gives it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dispbase/writing/SdkCall.h"
#include "platform/ax/HostWindow.h"
#include "platform/ui/Window.h"

namespace test {

// Visible and in the foreground. It keeps the commands and private messages that it is sent, and, as a
// command window, counts the calls between the SDK and the controls in it, as the frame's does.
class TopWindow : public ui::Window {
 public:
  explicit TopWindow(int clientWidth = 800, int clientHeight = 600);

  std::vector<ui::Message> received;

 protected:
  ui::Result OnMessage(const ui::Message& message) override;

 private:
  dispbase::SdkCallCount m_sdkCalls;
};

// While it lives, Pump offers each message to `filter` first, as a container's message loop does.
class MessageFilter {
 public:
  explicit MessageFilter(std::function<bool(MSG&)> filter);
  explicit MessageFilter(const ax::HostWindow& host);
  MessageFilter(const MessageFilter&) = delete;
  ~MessageFilter();
};

// Dispatches the messages that are waiting.
void Pump();
// Dispatches messages until the condition holds; false when the time runs out first.
bool PumpUntil(const std::function<bool()>& condition, DWORD milliseconds = 10000);

// Real input through the system's queue; each call pumps. `modifier` is VK_SHIFT, VK_CONTROL or VK_MENU.
void PressKey(WORD key, WORD modifier = 0);
void Type(std::wstring_view text);
void MoveMouse(HWND window, POINT client);
void Click(HWND window, POINT client);
void Click(HWND window);  // in the middle

// All windows inside `parent`, depth first; only those of that class when one is given.
std::vector<HWND> Descendants(HWND parent, const wchar_t* className = nullptr);

}  // namespace test
