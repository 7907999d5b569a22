/*
 * Decides from the dialog's messages when the cursor rests on the watched item. The first message
 * with the cursor inside starts a timer, whose ticks compare cursor positions until the tip shows.
 * The timer runs on after that, so that a tick notices the cursor leaving even when the dialog
 * gets no more mouse messages.
 */
#include "dispbase/tooltip/ToolTipTool.h"

#include <cstdlib>

#include "dispbase/windows/LinkLabelWindow.h"

namespace dispbase {
namespace {

constexpr UINT kTickMilliseconds = 250;
// The first tick just records the position, so the tip comes with the third, about 750 ms after
// the timer starts.
constexpr int kStillTicksToShow = 2;
constexpr int kTremble = 1;  // pixels
constexpr int kDistanceBelowCursor = 25;

}  // namespace

std::wstring ResolveEscapes(std::wstring_view text) {
  std::wstring resolved;
  for (size_t at = 0; at < text.size(); ++at) {
    const std::wstring_view pair = text.substr(at, 2);
    resolved += pair == L"\\n" ? L'\n' : text[at];
    // Skipping the second character keeps it from starting another pair: two backslashes and an
    // "n" give one backslash and the letter. A backslash before anything else stays.
    if (pair == L"\\n" || pair == L"\\\\") ++at;
  }
  return resolved;
}

void QVToolTipTool::Watch(HWND item) {
  // Must come before the change of item, because the running timer belongs to the old item's
  // dialog.
  Leave();
  m_item = item;
}

void QVToolTipTool::OnToolTipMessage(const ui::Message& message) {
  const bool tick = message.id == WM_TIMER && message.wParam == m_timerId;
  const bool mouse = message.id == WM_SETCURSOR || message.id == WM_MOUSEMOVE || message.id == kLinkMouseMove;
  if (!m_item || !(tick || mouse)) return;

  POINT cursor{};
  GetCursorPos(&cursor);
  const RECT area = ui::ScreenRect(m_item);
  const HWND dialog = GetParent(m_item);
  if (!PtInRect(&area, cursor) || !IsWindowVisible(dialog)) {
    Leave();
  } else if (!std::exchange(m_timerRuns, true)) {
    SetTimer(dialog, m_timerId, kTickMilliseconds, nullptr);
  } else if (tick && !m_shown) {
    OnTick(cursor);
  }
}

void QVToolTipTool::Leave() {
  if (std::exchange(m_shown, false)) m_window.Hide();
  if (std::exchange(m_timerRuns, false)) KillTimer(GetParent(m_item), m_timerId);
  m_restingAt.reset();
}

void QVToolTipTool::OnTick(POINT cursor) {
  // Movement is measured from the recorded position, not from the last tick, so a slow drift of
  // one pixel per tick also restarts the count.
  if (!m_restingAt || std::abs(cursor.x - m_restingAt->x) > kTremble ||
      std::abs(cursor.y - m_restingAt->y) > kTremble) {
    m_restingAt = cursor;
    m_stillTicks = 0;
  } else if (++m_stillTicks >= kStillTicksToShow) {
    m_shown = true;
    const wchar_t* gap = m_firstText.empty() || m_secondText.empty() ? L"" : L"\r\n\r\n";
    m_window.Show(m_item, {cursor.x, cursor.y + kDistanceBelowCursor}, m_firstText + gap + m_secondText);
  }
}

}  // namespace dispbase
