// A common control whose input can bring about the end of its parent: a new selection or a change of focus
// calls the SDK, which may close the frame. Its procedure would go on with freed memory, so a window that is
// in the middle of it leaves the parent, and ends when it has returned. The object must be kept alive during
// messages.
#pragma once

#include "platform/ui/Window.h"

namespace navigation {

class LingeringWindow : public ui::Window {
 public:
  // For the parent's WM_DESTROY.
  void OutliveParentIfBusy() {
    if (m_busyDepth == 0) return;
    m_orphaned = true;
    ui::Show(Handle(), false);
    SetParent(Handle(), HWND_MESSAGE);
  }

 protected:
  LRESULT DefaultWhileBusy(const ui::Message& message) {
    ++m_busyDepth;
    const LRESULT result = Default(message);
    if (--m_busyDepth == 0 && m_orphaned) Destroy();
    return result;
  }

 private:
  int m_busyDepth = 0;
  bool m_orphaned = false;
};

}  // namespace navigation
