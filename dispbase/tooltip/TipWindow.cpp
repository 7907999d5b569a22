/*
 * Drives a tracking tooltip, which the common control neither shows nor moves by itself. Show
 * creates the window on first use or for another tool, then places it, sets its text, activates it
 * and last pushes it back inside the monitor.
 */
#include "dispbase/tooltip/TipWindow.h"

#include <algorithm>

#include "platform/ui/Handles.h"

namespace dispbase {
namespace {

constexpr int kMaxTipWidth = 270;

// The control knows a tool by its window and ID; the ID stays 0 here, so each message must name
// the window that was added.
LRESULT SendTool(const ui::Window& tip, UINT message, WPARAM wParam, HWND tool,
                 const wchar_t* text = nullptr) {
  // The size that both versions of the common controls accept.
  TOOLINFOW info{.cbSize = static_cast<UINT>(TTTOOLINFOW_V2_SIZE),
                 .uFlags = TTF_TRACK | TTF_ABSOLUTE,
                 .hwnd = tool,
                 .lpszText = const_cast<wchar_t*>(text)};
  return tip.Send(message, wParam, reinterpret_cast<LPARAM>(&info));
}

}  // namespace

RECT KeepInside(RECT rect, const RECT& area) {
  // The right and bottom edges come first, so that the left and top win when both cannot fit. In
  // an area from 0 to 1920, a rectangle from 100 to 2100 moves to -80, then to 0.
  OffsetRect(&rect, std::min(0L, area.right - rect.right), std::min(0L, area.bottom - rect.bottom));
  OffsetRect(&rect, std::max(0L, area.left - rect.left), std::max(0L, area.top - rect.top));
  return rect;
}

void TipWindow::Show(HWND tool, POINT at, const std::wstring& text) {
  Hide();
  if (text.empty()) return;
  if (!Handle() || tool != m_tool) {
    InitCommonControls();
    if (!Create({.className = TOOLTIPS_CLASSW, .parent = tool, .style = WS_POPUP | TTS_NOPREFIX})) return;
    m_tool = tool;
    SendTool(*this, TTM_ADDTOOLW, 0, m_tool, text.c_str());
    // Without a maximum width the control shows a single line and ignores line breaks.
    Send(TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
  }
  MoveTo(at);
  SendTool(*this, TTM_UPDATETIPTEXTW, 0, m_tool, text.c_str());
  SendTool(*this, TTM_TRACKACTIVATE, TRUE, m_tool);
  // The desktop of the monitor that the field is on, which need not be the first.
  MONITORINFO monitor{.cbSize = sizeof(monitor)};
  GetMonitorInfoW(MonitorFromWindow(tool, MONITOR_DEFAULTTONEAREST), &monitor);
  // The control sizes itself to its text when activated, so its rectangle is read after that.
  ui::Move(Handle(), KeepInside(ui::ScreenRect(Handle()), monitor.rcMonitor));
}

void TipWindow::MoveTo(POINT at) { Send(TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y)); }

void TipWindow::Hide() { SendTool(*this, TTM_TRACKACTIVATE, FALSE, m_tool); }

}  // namespace dispbase
