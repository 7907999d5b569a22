// A toolbar control with pictures and buttons of the frame's own.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <span>

#include "frame/panes/HostedControl.h"
#include "interfaces/Toolbar.h"

namespace frame {

struct ToolbarButton {
  int image = 0;
  UINT command = 0;
  const wchar_t* labelId = L"";  // the GUI label that is its tooltip
  int state = 0;
  int style = TBSTYLE_BUTTON;
};

inline constexpr ToolbarButton kSeparator{.style = TBSTYLE_SEP};

// Without the control, all of these do nothing.
class Toolbar : public HostedControl<IToolbarControl> {
 public:
  void Create(HWND parent);
  // Replaces all pictures and buttons. The buttons send their commands to `handler`.
  void Fill(UINT bitmapId, std::span<const ToolbarButton> buttons, HWND handler);
  HRESULT Add(const ToolbarButton& button, HWND handler);

  void Enable(UINT command, bool enabled);
  void Check(UINT command, bool checked);
  int Width() const;
};

}  // namespace frame
