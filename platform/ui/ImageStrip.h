// A bitmap that holds a row of small images, on its way into an image list.
#pragma once

#include <string>

#include "platform/ui/Handles.h"

namespace ui {

// Null when the bitmap cannot be loaded.
Bitmap LoadStrip(HINSTANCE module, UINT resourceId);
Bitmap LoadStrip(const std::wstring& path);

// The strip is used up: its key colour turns black. False without a list or a strip.
bool AddStrip(HIMAGELIST images, Bitmap strip, COLORREF keyColor);

}  // namespace ui
