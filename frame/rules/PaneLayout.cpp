#include "frame/rules/PaneLayout.h"

#include <algorithm>

namespace frame {
namespace {

constexpr LONG kSideMargin = 3;
constexpr LONG kToolbarHeight = 24;
constexpr int kLeastHeaderHeight = 80;

}  // namespace

PaneRects LayOutPanes(SIZE client, int menuHeight, std::optional<int> headerHeight) {
  const LONG right = std::max(kSideMargin, client.cx - kSideMargin);
  LONG top = 0;
  auto band = [&](LONG height) {
    top += height;
    return RECT{kSideMargin, top - height, right, top};
  };
  return {.menuBar = band(menuHeight),
          .toolbar = band(kToolbarHeight),
          .header = band(headerHeight ? std::max(*headerHeight, kLeastHeaderHeight) : 0),
          .body = band(std::max(0L, client.cy - top))};
}

NavbarRects LayOutNavbar(SIZE client, const NavbarWidths& widths) {
  const LONG toolbarLeft = widths.logo.value_or(0);
  const LONG labelLeft = toolbarLeft + widths.toolbar.value_or(0);
  const LONG closeLeft = client.cx - widths.close.value_or(0);
  return {.logo = {0, 0, toolbarLeft, client.cy},
          .toolbar = {toolbarLeft, 0, labelLeft, client.cy},
          .label = {labelLeft, 0, std::max(labelLeft, closeLeft), client.cy},
          .close = {closeLeft, 0, client.cx, client.cy},
          .closeShown = widths.close && (!widths.logo || closeLeft >= labelLeft)};
}

}  // namespace frame
