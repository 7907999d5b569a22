#include "platform/ui/ImageStrip.h"

namespace ui {
namespace {

// As a DIB, so that the key colour stays exact on a screen with fewer colours.
Bitmap Load(HINSTANCE module, const wchar_t* name, UINT flags) {
  const HANDLE bitmap = LoadImageW(module, name, IMAGE_BITMAP, 0, 0, flags | LR_CREATEDIBSECTION);
  return Bitmap(static_cast<HBITMAP>(bitmap));
}

}  // namespace

Bitmap LoadStrip(HINSTANCE module, UINT resourceId) {
  return module ? Load(module, MAKEINTRESOURCEW(resourceId), 0) : nullptr;
}

Bitmap LoadStrip(const std::wstring& path) { return Load(nullptr, path.c_str(), LR_LOADFROMFILE); }

bool AddStrip(HIMAGELIST images, Bitmap strip, COLORREF keyColor) {
  return images && strip && ImageList_AddMasked(images, strip.get(), keyColor) >= 0;
}

}  // namespace ui
