#include "simulator/boxes/MessageBoxSpy.h"

#include <utility>

#include "platform/ui/WindowFunctions.h"

namespace sim {
namespace {

// The control that holds the text of a message box.
constexpr int kTextId = 0xFFFF;

std::vector<std::wstring> g_shown;

LRESULT CALLBACK AfterMessage(int code, WPARAM wParam, LPARAM lParam) {
  const auto& message = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  if (code == HC_ACTION && message.message == WM_INITDIALOG) {
    if (const HWND text = GetDlgItem(message.hwnd, kTextId); text && !(ui::Style(message.hwnd) & WS_CHILD)) {
      g_shown.push_back(ui::Text(message.hwnd) + L": " + ui::Text(text));
      EndDialog(message.hwnd, IDOK);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

MessageBoxSpy::MessageBoxSpy()
    : m_hook(SetWindowsHookExW(WH_CALLWNDPROCRET, AfterMessage, nullptr, GetCurrentThreadId())) {
  g_shown.clear();
}

MessageBoxSpy::~MessageBoxSpy() { UnhookWindowsHookEx(m_hook); }

std::vector<std::wstring> MessageBoxSpy::Take() { return std::exchange(g_shown, {}); }

}  // namespace sim
