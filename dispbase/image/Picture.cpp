#include "dispbase/image/Picture.h"

#include <objidl.h>

#include <gdiplus.h>

#include "dispbase/image/GdiplusSession.h"

namespace {

constexpr UINT kMaxSide = 32767;  // window messages carry sizes in 16 bits
constexpr uint64_t kMaxPixels = 32 * 1024 * 1024;

bool IsUsableSize(UINT width, UINT height) {
  const uint64_t pixels = uint64_t{width} * height;
  return width <= kMaxSide && height <= kMaxSide && pixels > 0 && pixels <= kMaxPixels;
}

std::optional<Picture> Decode(Gdiplus::Bitmap& bitmap) {
  if (bitmap.GetLastStatus() != Gdiplus::Ok) return std::nullopt;
  const UINT width = bitmap.GetWidth();
  const UINT height = bitmap.GetHeight();
  if (!IsUsableSize(width, height)) return std::nullopt;

  Picture picture{{static_cast<LONG>(width), static_cast<LONG>(height)}};
  picture.pixels.resize(size_t{width} * height);
  Gdiplus::BitmapData data{width, height, static_cast<INT>(width * sizeof(uint32_t)), PixelFormat32bppARGB,
                           picture.pixels.data()};
  const Gdiplus::Rect all(0, 0, picture.size.cx, picture.size.cy);
  if (bitmap.LockBits(&all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                      PixelFormat32bppARGB, &data) != Gdiplus::Ok) {
    return std::nullopt;
  }
  bitmap.UnlockBits(&data);
  return picture;
}

template <class... Source>
std::optional<Picture> Read(Source... source) {
  const GdiplusSession session;
  if (!session.Started()) return std::nullopt;
  Gdiplus::Bitmap bitmap(source...);
  try {
    return Decode(bitmap);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<Picture> ReadPictureFile(const std::wstring& path) { return Read(path.c_str()); }

std::optional<Picture> ReadPictureResource(HINSTANCE module, UINT id) {
  return Read(module, static_cast<const wchar_t*>(MAKEINTRESOURCEW(id)));
}
