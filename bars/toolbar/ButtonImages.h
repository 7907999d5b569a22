// Puts a strip of button images into an image list. A strip that could not be loaded adds nothing.
#pragma once

#include "platform/ui/ImageStrip.h"

namespace toolbar {

// In place of a mask colour: that of the bitmap's bottom-left pixel.
inline constexpr COLORREF kMaskFromBitmap = 0xFFFFFFFF;

void AddImages(HIMAGELIST images, ui::Bitmap strip, COLORREF mask = kMaskFromBitmap);

}  // namespace toolbar
