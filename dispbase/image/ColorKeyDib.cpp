#include "dispbase/image/ColorKeyDib.h"

#include <algorithm>

namespace {

constexpr uint32_t kOpaque = 0xFF;

uint32_t ToPixel(COLORREF colour) {
  return GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
}

// The result has no alpha.
uint32_t Blend(uint32_t pixel, uint32_t background) {
  const uint32_t alpha = pixel >> 24;
  auto channel = [&](int shift) {
    const uint32_t sum = (pixel >> shift & 0xFF) * alpha + (background >> shift & 0xFF) * (kOpaque - alpha);
    return (sum + kOpaque / 2) / kOpaque << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

}  // namespace

ColorKeyDib::ColorKeyDib(Picture picture, COLORREF background) : m_picture(std::move(picture)) {
  std::vector<uint32_t>& pixels = m_picture.pixels;
  const uint32_t behind = ToPixel(background);
  for (uint32_t& pixel : pixels) pixel = Blend(pixel, behind);
  const uint32_t key = pixels[pixels.size() - Size().cx];
  std::ranges::replace(pixels, key, behind);
}

void ColorKeyDib::Draw(HDC dc) const {
  const auto [width, height] = Size();
  // A negative height says that the first row is the top one.
  const BITMAPINFO format{{.biSize = sizeof(BITMAPINFOHEADER),
                           .biWidth = width,
                           .biHeight = -height,
                           .biPlanes = 1,
                           .biBitCount = 32,
                           .biCompression = BI_RGB}};
  SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, height, m_picture.pixels.data(), &format,
                    DIB_RGB_COLORS);
}
