#include "displaydlg/rules/Scrolling.h"

#include <algorithm>

namespace displaydlg {
namespace {

constexpr long kNotchesPerPage = 100;
constexpr long kVerticalLinesPerPage = 4;

long Scroll(const ScrollState& bar, WPARAM request, long line) {
  const long notch = std::max(1L, bar.page / kNotchesPerPage);
  const long lastPage = bar.maximum - bar.page;
  const auto moved = [&](long distance) { return std::clamp(bar.position + distance, 0L, bar.maximum); };
  long position = bar.position;
  switch (LOWORD(request)) {
    case SB_LINEUP: position = moved(-line); break;
    case SB_LINEDOWN: position = position < lastPage - notch ? moved(line) : bar.maximum; break;
    case SB_PAGEUP: position = moved(-bar.page); break;
    case SB_PAGEDOWN: position = moved(bar.page); break;
    case SB_THUMBTRACK: position = HIWORD(request); break;
    case SB_TOP: position = 0; break;
    case SB_BOTTOM: position = bar.maximum; break;
  }
  return position < lastPage ? position - position % notch : position;
}

// Beyond maximum - page the view would show less than a page of content, or none, while the thumb stood
// elsewhere.
long ClampToLastPage(const ScrollState& bar, long position) {
  return std::max(0L, std::min(position, bar.maximum - bar.page));
}

}  // namespace

long ScrollHorizontally(const ScrollState& bar, WPARAM request) {
  return ClampToLastPage(bar, Scroll(bar, request, bar.page));
}

long ScrollVertically(const ScrollState& bar, WPARAM request) {
  return ClampToLastPage(bar, Scroll(bar, request, bar.page / kVerticalLinesPerPage));
}

std::optional<ScrollKey> ScrollKeyOf(WPARAM virtualKey, bool controlHeld) {
  static constexpr struct {
    WPARAM key;
    bool withControl;
    ScrollKey meaning;
  } kKeys[] = {
      {VK_PRIOR, false, {SB_VERT, SB_PAGEUP}}, {VK_NEXT, false, {SB_VERT, SB_PAGEDOWN}},
      {VK_LEFT, true, {SB_HORZ, SB_LINELEFT}}, {VK_RIGHT, true, {SB_HORZ, SB_LINERIGHT}},
      {VK_UP, true, {SB_VERT, SB_LINEUP}},     {VK_DOWN, true, {SB_VERT, SB_LINEDOWN}},
  };
  for (const auto& entry : kKeys) {
    if (entry.key == virtualKey && entry.withControl == controlHeld) return entry.meaning;
  }
  return std::nullopt;
}

}  // namespace displaydlg
