#include "frame/input/TabOrder.h"

#include "platform/ui/WindowFunctions.h"

namespace frame {
namespace {

HWND FindTabStop(HWND window);

// Among `window` and its siblings in that direction.
HWND FindTabStopFrom(HWND window, UINT direction) {
  for (; window; window = GetWindow(window, direction)) {
    if (const HWND stop = FindTabStop(window)) return stop;
  }
  return nullptr;
}

// The window itself, or the first one inside it.
HWND FindTabStop(HWND window) {
  const DWORD style = ui::Style(window);
  if (!(style & WS_VISIBLE) || (style & WS_DISABLED)) return nullptr;
  if ((style & WS_TABSTOP) && !(ui::ExStyle(window) & WS_EX_CONTROLPARENT)) return window;
  return FindTabStopFrom(GetWindow(window, GW_CHILD), GW_HWNDNEXT);
}

}  // namespace

HWND TabOrder::First() const { return FindTabStopFrom(GetWindow(display, GW_CHILD), GW_HWNDNEXT); }

HWND TabOrder::Next(HWND focus, bool backwards) const {
  if (focus == display) return backwards ? nullptr : First();
  const UINT direction = backwards ? GW_HWNDPREV : GW_HWNDNEXT;
  for (HWND window = focus; window && window != display; window = GetParent(window)) {
    // A field is a host window, the control in it, and the control's items.
    const bool isItemOfField = !isModule && GetParent(GetParent(GetParent(window))) == display;
    if (isItemOfField) continue;
    if (const HWND stop = FindTabStopFrom(GetWindow(window, direction), direction)) return stop;
  }
  return nullptr;
}

}  // namespace frame
