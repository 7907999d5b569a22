// How far a request scrolls a display, and which keys are requests.
#pragma once

#include <windows.h>

#include <optional>

namespace displaydlg {

// The minimum is always 0.
struct ScrollState {
  long position = 0;
  long maximum = 0;
  long page = 0;  // the client's width or height
};

// The new position. `request` is the wParam of WM_HSCROLL or WM_VSCROLL.
long ScrollHorizontally(const ScrollState& bar, WPARAM request);
long ScrollVertically(const ScrollState& bar, WPARAM request);

struct ScrollKey {
  int bar;  // SB_HORZ or SB_VERT
  WPARAM request;
};

// Nothing for a key that the fields keep for themselves, as they do the arrows without Ctrl.
std::optional<ScrollKey> ScrollKeyOf(WPARAM virtualKey, bool controlHeld);

}  // namespace displaydlg
