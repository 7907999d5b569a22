// Where Tab leads inside a display. Hidden and disabled windows are passed over.
#pragma once

#include <windows.h>

namespace frame {

struct TabOrder {
  HWND display;  // the window of a display dialog, or of an extern module
  bool isModule;

  // Null when the display has no tab stop.
  HWND First() const;
  // The stop after, or before, the window inside the display; null at the end. In a display dialog each field
  // is one stop, while a module has as many as it likes.
  HWND Next(HWND focus, bool backwards) const;
};

}  // namespace frame
