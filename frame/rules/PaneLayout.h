// Where the panes stand in the frame's window, and the pieces of the navigation bar in that bar.
#pragma once

#include <windows.h>

#include <optional>

namespace frame {

struct PaneRects {
  RECT menuBar, toolbar, header;
  RECT body;  // the tree and the display area
};

// `headerHeight` is what the header asks for; nothing while it is hidden.
PaneRects LayOutPanes(SIZE client, int menuHeight, std::optional<int> headerHeight);

// Nothing for a piece that is not shown.
struct NavbarWidths {
  std::optional<int> logo, toolbar, close;
};

struct NavbarRects {
  RECT logo, toolbar, label, close;
  bool closeShown;
};

NavbarRects LayOutNavbar(SIZE client, const NavbarWidths& widths);

}  // namespace frame
