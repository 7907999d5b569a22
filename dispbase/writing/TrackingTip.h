// The tooltip that explains an input. It hangs below the status icon until it is taken away.
#pragma once

#include "dispbase/tooltip/TipWindow.h"

namespace dispbase {

class TrackingTip {
 public:
  // The text that is shown already stays as and where it is.
  void ShowTrackingTip(HWND icon, const std::wstring& text);
  // For after the icon has moved.
  void MoveTrackingTip(HWND icon);
  void Hide();

 private:
  TipWindow m_window;
  std::wstring m_text;  // empty while hidden
};

}  // namespace dispbase
