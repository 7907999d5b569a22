// What the frame's window shows until the start-up run has ended: the device's picture above a few statics.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/Handles.h"

namespace frame {

class Splash {
 public:
  explicit Splash(const ui::Dialog& frame) : m_frame(frame) {}

  // In the middle of the window. A device need not have a picture.
  void Show(const std::wstring& deviceDirectory);
  // For good.
  void Hide();
  HWND Image() const;

 private:
  const ui::Dialog& m_frame;
  ui::Bitmap m_picture;
};

}  // namespace frame
