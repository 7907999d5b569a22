// A tooltip window that stands where it is put. It exists only from the first Show on, since it costs as much
// as all other windows of a field.
#pragma once

#include <string>

#include "platform/ui/Window.h"

namespace dispbase {

class TipWindow : public ui::Window {
 public:
  // In screen coordinates, but inside the desktop. An empty text shows nothing.
  void Show(HWND tool, POINT at, const std::wstring& text);
  void MoveTo(POINT at);
  void Hide();

 private:
  HWND m_tool = nullptr;
};

// The rectangle, moved as little as needed. One that is too large keeps its top left corner visible.
RECT KeepInside(RECT rect, const RECT& area);

}  // namespace dispbase
