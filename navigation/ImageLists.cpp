/*
 * Creates empty lists for 16-pixel images in 32-bit colour with a mask, and fills one from a
 * bitmap resource, passing pure red as the key colour.
 */
#include "navigation/ImageLists.h"

#include "platform/com/Module.h"
#include "platform/ui/ImageStrip.h"

namespace navigation {
namespace {

constexpr COLORREF kOwnKeyColor = RGB(255, 0, 0);
// Both the initial room and the growth step.
constexpr int kImagesPerStep = 8;

}  // namespace

ui::ImageList MakeImageList() {
  return ui::ImageList(
      ImageList_Create(kImageSize, kImageSize, ILC_COLOR32 | ILC_MASK, kImagesPerStep, kImagesPerStep));
}

ui::ImageList LoadOwnImageList(UINT resourceId) {
  ui::ImageList images = MakeImageList();
  ui::AddStrip(images.get(), ui::LoadStrip(com::ThisModule(), resourceId), kOwnKeyColor);
  return images;
}

}  // namespace navigation
