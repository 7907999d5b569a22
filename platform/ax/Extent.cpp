/*
 * Converts sizes between pixels and HIMETRIC by the screen's resolution, each axis rounded to the
 * nearest unit.
 */
#include "platform/ax/Extent.h"

#include "platform/ui/Drawing.h"

namespace ax {
namespace {

constexpr int kHimetricPerInch = 2540;

// Fixed for the life of a process.
SIZE PixelsPerInch() {
  static const SIZE kResolution = [] {
    const ui::ClientDc screen(nullptr);
    return SIZE{GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
  }();
  return kResolution;
}

}  // namespace

SIZEL ToHimetric(SIZE pixels) {
  // At 96 pixels per inch, 100 pixels give 100 * 2540 / 96 = 2645.8, so 2646, and ToPixels turns
  // that back into 100.
  const SIZE inch = PixelsPerInch();
  return {MulDiv(pixels.cx, kHimetricPerInch, inch.cx), MulDiv(pixels.cy, kHimetricPerInch, inch.cy)};
}

SIZE ToPixels(SIZEL himetric) {
  const SIZE inch = PixelsPerInch();
  return {MulDiv(himetric.cx, inch.cx, kHimetricPerInch), MulDiv(himetric.cy, inch.cy, kHimetricPerInch)};
}

}  // namespace ax
