#include "platform/ui/Splitter.h"

#include <windowsx.h>

#include <algorithm>

#include "platform/ui/WindowClass.h"

namespace ui {

bool Splitter::Create(HWND parent, const RECT& rect, DWORD exStyle) {
  static const WindowClass kClass(L"Splitter", COLOR_BTNFACE);
  return Window::Create(
      {.className = kClass.Name(), .parent = parent, .exStyle = exStyle | WS_EX_CONTROLPARENT, .rect = rect});
}

void Splitter::SetPanes(HWND first, HWND second) {
  m_first = first;
  m_second = second;
  PlacePanes();
}

void Splitter::SetMinimumPaneSize(int pixels) {
  m_minimum = pixels;
  PlacePanes();
}

void Splitter::ShowOnly(std::optional<Pane> pane) {
  m_only = pane;
  Show(m_first, pane != Pane::Second);
  Show(m_second, pane != Pane::First);
  PlacePanes();
}

int Splitter::Position() const {
  return Clamp(m_fixed == Pane::First ? m_fixedSize : Length() - kBarSize - m_fixedSize);
}

void Splitter::SetPosition(int position) {
  m_fixedSize = m_fixed == Pane::First ? position : Length() - kBarSize - position;
  PlacePanes();
}

int Splitter::Length() const {
  const RECT client = ClientRect(Handle());
  return m_layout == Layout::SideBySide ? client.right : client.bottom;
}

int Splitter::Along(LPARAM point) const {
  return m_layout == Layout::SideBySide ? GET_X_LPARAM(point) : GET_Y_LPARAM(point);
}

int Splitter::Clamp(int position) const {
  const int room = std::max(0, Length() - kBarSize);
  const int minimum = std::min(m_minimum, room / 2);
  return std::clamp(position, minimum, room - minimum);
}

RECT Splitter::Band(int from, int to) const {
  const RECT client = ClientRect(Handle());
  return m_layout == Layout::SideBySide ? RECT{from, 0, to, client.bottom} : RECT{0, from, client.right, to};
}

void Splitter::PlacePanes() {
  if (m_only) {
    Move(m_only == Pane::First ? m_first : m_second, Band(0, Length()));
    return;
  }
  const int barEnd = Position() + kBarSize;
  Move(m_first, Band(0, Position()));
  Move(m_second, Band(barEnd, std::max(barEnd, Length())));
}

Result Splitter::OnSetCursor(const Message& message) {
  // The panes pass theirs up; of our own client area only the bar is to be seen.
  if (reinterpret_cast<HWND>(message.wParam) != Handle() || LOWORD(message.lParam) != HTCLIENT || m_only) {
    return kUnhandled;
  }
  const wchar_t* sizing = m_layout == Layout::SideBySide ? IDC_SIZEWE : IDC_SIZENS;
  SetCursor(m_cursor ? m_cursor : LoadCursorW(nullptr, sizing));
  return TRUE;
}

Result Splitter::OnMessage(const Message& message) {
  switch (message.id) {
    case WM_SIZE: PlacePanes(); return 0;
    case WM_SETCURSOR: return OnSetCursor(message);
    case WM_LBUTTONDOWN:
      if (const int grip = Along(message.lParam) - Position(); !m_only && grip >= 0 && grip < kBarSize) {
        SetCapture(Handle());
        m_grip = grip;
        m_touched = true;
      }
      return 0;
    case WM_MOUSEMOVE:
      if (m_grip) SetPosition(Clamp(Along(message.lParam) - *m_grip));
      return 0;
    case WM_LBUTTONUP:
      if (m_grip) ReleaseCapture();
      return 0;
    case WM_CAPTURECHANGED: m_grip.reset(); return 0;
    case WM_COMMAND:
    case WM_NOTIFY: return SendMessageW(GetParent(Handle()), message.id, message.wParam, message.lParam);
    default: return kUnhandled;
  }
}

}  // namespace ui
