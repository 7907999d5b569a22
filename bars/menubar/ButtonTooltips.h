// The tooltips of the button bar: the string resources of one module, found by the buttons' command IDs.
#pragma once

#include <string>

#include "platform/ui/WindowFunctions.h"

namespace menubar {

class ButtonTooltips {
 public:
  // Null switches the tooltips off, as they are at first.
  void SetModule(HINSTANCE module) { m_module = module; }

  // Gives the text of a TTN_GETDISPINFOW request; false for any other notice. A request for control 0,
  // or while no module is set, is left as it came.
  bool Answer(NMHDR& notice);

 private:
  HINSTANCE m_module = nullptr;
  std::wstring m_text;  // the tooltip window reads it after the request
};

}  // namespace menubar
