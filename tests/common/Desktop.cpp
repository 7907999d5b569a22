#include "tests/common/Desktop.h"

#include "platform/ui/WindowClass.h"

namespace test {
namespace {

std::function<bool(MSG&)> g_filter;

void SendKey(WORD key, WORD scan, DWORD flags) {
  INPUT input{.type = INPUT_KEYBOARD};
  input.ki = {.wVk = key, .wScan = scan, .dwFlags = flags};
  SendInput(1, &input, sizeof(input));
}

void SendButton(DWORD flags) {
  INPUT input{.type = INPUT_MOUSE};
  input.mi = {.dwFlags = flags};
  SendInput(1, &input, sizeof(input));
}

}  // namespace

TopWindow::TopWindow(int clientWidth, int clientHeight) {
  static const ui::WindowClass kClass(L"TestWindow", COLOR_BTNFACE);
  Create({.className = kClass.Name(),
          .style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
          .exStyle = WS_EX_CONTROLPARENT,
          .rect = ui::RectAt(20, 20, clientWidth, clientHeight)});
  SetForegroundWindow(Handle());
  Pump();
}

ui::Result TopWindow::OnMessage(const ui::Message& message) {
  if (const auto counted = m_sdkCalls.OnMessage(Handle(), message)) return counted;
  if (message.id != WM_COMMAND && message.id <= DM_REPOSITION) return ui::kUnhandled;
  received.push_back(message);
  return 0;
}

MessageFilter::MessageFilter(std::function<bool(MSG&)> filter) { g_filter = std::move(filter); }

MessageFilter::MessageFilter(const ax::HostWindow& host)
    : MessageFilter([&host](MSG& message) { return host.PreTranslateMessage(message); }) {}

MessageFilter::~MessageFilter() { g_filter = nullptr; }

void Pump() {
  for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
    if (g_filter && g_filter(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

bool PumpUntil(const std::function<bool()>& condition, DWORD milliseconds) {
  const ULONGLONG deadline = GetTickCount64() + milliseconds;
  for (Pump(); !condition(); Pump()) {
    if (GetTickCount64() >= deadline) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

void PressKey(WORD key, WORD modifier) {
  if (modifier) SendKey(modifier, 0, 0);
  SendKey(key, 0, 0);
  SendKey(key, 0, KEYEVENTF_KEYUP);
  if (modifier) SendKey(modifier, 0, KEYEVENTF_KEYUP);
  Pump();
}

void Type(std::wstring_view text) {
  for (const wchar_t character : text) {
    SendKey(0, character, KEYEVENTF_UNICODE);
    SendKey(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
    Pump();
  }
}

void MoveMouse(HWND window, POINT client) {
  ClientToScreen(window, &client);
  SetCursorPos(client.x, client.y);
  Pump();
}

void Click(HWND window, POINT client) {
  MoveMouse(window, client);
  // Both at once: a control may wait for the release inside its handler of the press.
  SendButton(MOUSEEVENTF_LEFTDOWN);
  SendButton(MOUSEEVENTF_LEFTUP);
  Pump();
}

void Click(HWND window) {
  const RECT client = ui::ClientRect(window);
  Click(window, {client.right / 2, client.bottom / 2});
}

std::vector<HWND> Descendants(HWND parent, const wchar_t* className) {
  std::vector<HWND> found;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!className || lstrcmpiW(ui::ClassName(child).c_str(), className) == 0) found.push_back(child);
    const std::vector<HWND> inner = Descendants(child, className);
    found.insert(found.end(), inner.begin(), inner.end());
  }
  return found;
}

}  // namespace test
