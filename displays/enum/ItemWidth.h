// How much wider than its text an item is.
#pragma once

#include <windows.h>

namespace displays {

// For the arrow of a combo box, the scroll bar of a list or the mark of a button, and their borders.
inline int RoomBesideItemText() {
  constexpr int kBorders = 6;
  return GetSystemMetrics(SM_CXSIZE) + kBorders;
}

}  // namespace displays
