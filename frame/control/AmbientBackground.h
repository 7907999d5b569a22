// The background that the container asks its controls to show, as a brush for the frame's window and for the
// statics on it. The button face when the container says nothing.
#pragma once

#include <ocidl.h>
#include <olectl.h>

#include "platform/ui/Handles.h"

namespace frame {

class AmbientBackground {
 public:
  AmbientBackground() { Use(GetSysColor(COLOR_BTNFACE)); }

  // Asks the site again; a site that has no answer gives the button face.
  void Read(IOleClientSite* site);
  // The answer to WM_CTLCOLORDLG and WM_CTLCOLORSTATIC: a text drawn on `dc` has the same background.
  LRESULT Paint(HDC dc) const;

 private:
  void Use(COLORREF colour);

  COLORREF m_colour = 0;
  ui::Brush m_brush;
};

}  // namespace frame
