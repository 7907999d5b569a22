// The tip that appears when the cursor rests on one item of a dialog. It watches the item's rectangle, so it
// also serves an item that is disabled.
#pragma once

#include "dispbase/tooltip/TipWindow.h"

namespace dispbase {

// A backslash and "n" give a new line, two backslashes give one.
std::wstring ResolveEscapes(std::wstring_view text);

class QVToolTipTool {
 public:
  explicit QVToolTipTool(UINT timerId) : m_timerId(timerId) {}

  // The timer runs on the item's dialog. A null item ends the watch.
  void Watch(HWND item);
  // With escapes.
  void SetToolTipText(std::wstring_view text) { m_firstText = ResolveEscapes(text); }
  // A further paragraph, as it is.
  void SetSecondText(const std::wstring& text) { m_secondText = text; }

  // For every message of the dialog; it handles none.
  void OnToolTipMessage(const ui::Message& message);

 private:
  void Leave();
  void OnTick(POINT cursor);

  UINT m_timerId;
  HWND m_item = nullptr;
  std::wstring m_firstText;
  std::wstring m_secondText;
  TipWindow m_window;
  bool m_timerRuns = false;
  bool m_shown = false;
  std::optional<POINT> m_restingAt;
  int m_stillTicks = 0;
};

}  // namespace dispbase
