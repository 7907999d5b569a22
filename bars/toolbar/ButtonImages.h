// Puts a strip of button images into an image list. A bitmap that cannot be loaded adds nothing.
#pragma once

#include <string>

#include "platform/ui/Handles.h"

namespace toolbar {

// In place of a mask colour: that of the bitmap's bottom-left pixel.
inline constexpr COLORREF kMaskFromBitmap = 0xFFFFFFFF;

void AddResourceImages(HIMAGELIST images, HINSTANCE module, UINT id, COLORREF mask);
// Masked by the bottom-left pixel.
void AddFileImages(HIMAGELIST images, const std::wstring& path);

}  // namespace toolbar
