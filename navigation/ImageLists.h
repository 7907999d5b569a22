// The image lists of the tabs and the trees.
#pragma once

#include "platform/ui/Handles.h"

namespace navigation {

inline constexpr int kImageSize = 16;

ui::ImageList MakeImageList();
// From a bitmap of this library.
ui::ImageList LoadOwnImageList(UINT resourceId);

}  // namespace navigation
