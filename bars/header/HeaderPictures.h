// The vendor's logo at the right edge of the header, and the picture of the device at the left.
#pragma once

#include "bars/header/fields/HeaderField.h"
#include "dispbase/image/TransparentImage.h"
#include "platform/ui/Dialog.h"

namespace header {

class HeaderPictures {
 public:
  // For the pictures loaded from now on.
  void SetBackground(COLORREF colour);
  void SetOnTop(bool left, bool right);
  void Load(const ui::Dialog& header, const FieldContext& context, int status);

  std::optional<PictureNeed> LeftNeed() const;
  PictureNeed RightNeed() const;
  void Place(const HeaderLayout& layout, long width) const;

 private:
  void ReadVendorLogoFile(IGuiXmlModel& model);
  void LoadDevicePicture(HWND item, IGuiXmlModel& model, int status);

  CTransparentImage m_left;  // has its window only while there is a picture
  CTransparentImage m_right;
  bool m_leftOnTop = false;
  bool m_rightOnTop = true;
  std::wstring m_vendorLogoFile;
};

}  // namespace header
