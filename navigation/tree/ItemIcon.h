// An item's icon value: the image in its low byte, the style of its text in the bits above.
#pragma once

#include <windows.h>

#include <optional>

namespace navigation {

struct TextStyle {
  bool bold = false;
  std::optional<COLORREF> color;
};

int ImageOf(long icon);
TextStyle TextStyleOf(long icon);

// The standard menu icons open and close with their item. Any other value, also one with a style, stays.
long IconForExpansion(long icon, bool expanded);

}  // namespace navigation
