/*
 * Adds a bitmap strip to an image list, first reading the mask colour from the strip itself when
 * the caller asks for that and the strip is not null.
 */
#include "bars/toolbar/ButtonImages.h"

#include "platform/ui/Drawing.h"

namespace toolbar {
namespace {

COLORREF BottomLeftPixel(HBITMAP bitmap) {
  BITMAP info{};
  GetObjectW(bitmap, sizeof(info), &info);
  const ui::MemoryDc dc(CreateCompatibleDC(nullptr));
  const ui::Selection selection(dc.get(), bitmap);
  return GetPixel(dc.get(), 0, info.bmHeight - 1);
}

}  // namespace

void AddImages(HIMAGELIST images, ui::Bitmap strip, COLORREF mask) {
  if (strip && mask == kMaskFromBitmap) mask = BottomLeftPixel(strip.get());
  ui::AddStrip(images, std::move(strip), mask);
}

}  // namespace toolbar
