#include "displaydlg/view/ScrollBars.h"

#include <algorithm>

#include "platform/ScopedValue.h"

namespace displaydlg {
namespace {

constexpr long kMarginAfterContent = 30;

}  // namespace

long ScrollBars::Page(int bar) const {
  const RECT client = ui::ClientRect(m_window.Handle());
  return bar == SB_HORZ ? client.right : client.bottom;
}

bool ScrollBars::Scroll(int index, WPARAM request) {
  Bar& bar = m_bars[index];
  if (!bar.shown) return false;
  const ScrollState state{bar.position, bar.maximum, Page(index)};
  bar.position = index == SB_HORZ ? ScrollHorizontally(state, request) : ScrollVertically(state, request);
  SetScrollPos(m_window.Handle(), index, bar.position, TRUE);
  return bar.position != state.position;
}

bool ScrollBars::FixScrollBars(SIZE content) {
  // A bar that comes or goes sends WM_SIZE, which leads back here.
  if (m_fixing) return false;
  const ScopedValue fixing(m_fixing, true);
  const POINT before = Position();
  // It also changes the room for the other bar; that can happen once for each.
  for (size_t round = 0; round <= std::size(m_bars); ++round) {
    const RECT client = ui::ClientRect(m_window.Handle());
    Fit(content);
    const RECT left = ui::ClientRect(m_window.Handle());
    if (EqualRect(&client, &left)) break;
  }
  return before.x != Position().x || before.y != Position().y;
}

void ScrollBars::Fit(SIZE content) {
  for (const int index : {SB_HORZ, SB_VERT}) {
    Bar& bar = m_bars[index];
    const long length = index == SB_HORZ ? content.cx : content.cy;
    const bool wasShown = std::exchange(bar.shown, Page(index) < length);
    bar.maximum = length + kMarginAfterContent;
    // Content that has shrunk must not leave the view behind its end.
    bar.position = bar.shown ? std::clamp(bar.position, 0L, bar.maximum - Page(index)) : 0;
    if (bar.shown || wasShown) Publish(index);
  }
}

void ScrollBars::Publish(int index) {
  const Bar& bar = m_bars[index];
  // The system shows a bar whenever its range exceeds its page, so a hidden one gets only its position.
  const SCROLLINFO info{.cbSize = sizeof(SCROLLINFO),
                        .fMask = bar.shown ? UINT{SIF_RANGE | SIF_PAGE | SIF_POS} : UINT{SIF_POS},
                        .nMax = bar.maximum,
                        .nPage = static_cast<UINT>(Page(index)),
                        .nPos = bar.position};
  // A bar that is not seen is painted with the window's frame when the window is shown again.
  SetScrollInfo(m_window.Handle(), index, &info, IsWindowVisible(m_window.Handle()));
  ShowScrollBar(m_window.Handle(), index, bar.shown);
}

}  // namespace displaydlg
