// An input window that keeps Tab, Enter and Escape from the dialog manager and reports them, as WM_CHAR,
// to its parent: there they confirm or cancel the input.
#pragma once

#include "platform/ui/Window.h"

namespace dispbase {

class CEnterAsTab : public ui::Window {
 protected:
  ui::Result OnMessage(const ui::Message& message) override;
  virtual bool Reports(wchar_t character) const;
  // The parent may answer by destroying this object.
  void TellParent(UINT id, WPARAM wParam, LPARAM lParam) const;
};

}  // namespace dispbase
