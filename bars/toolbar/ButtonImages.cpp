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

void AddImages(HIMAGELIST images, HANDLE loaded, COLORREF mask) {
  const ui::Bitmap bitmap(static_cast<HBITMAP>(loaded));
  if (!images || !bitmap) return;
  ImageList_AddMasked(images, bitmap.get(), mask == kMaskFromBitmap ? BottomLeftPixel(bitmap.get()) : mask);
}

}  // namespace

void AddResourceImages(HIMAGELIST images, HINSTANCE module, UINT id, COLORREF mask) {
  AddImages(images, LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION), mask);
}

void AddFileImages(HIMAGELIST images, const std::wstring& path) {
  AddImages(images,
            LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION),
            kMaskFromBitmap);
}

}  // namespace toolbar
