#include "simulator/host/Screenshot.h"

#include <stdexcept>

#include "dispbase/image/GdiplusSession.h"
#include "platform/text/Encoding.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/WindowFunctions.h"

namespace sim {
namespace {

constexpr CLSID kPngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

ui::Bitmap Capture(HWND window) {
  const RECT rect = ui::ClientRect(window);
  const ui::ClientDc source(window);
  const ui::MemoryDc dc(CreateCompatibleDC(source));
  ui::Bitmap bitmap(CreateCompatibleBitmap(source, rect.right, rect.bottom));
  const ui::Selection selection(dc.get(), bitmap.get());
  BitBlt(dc.get(), 0, 0, rect.right, rect.bottom, source, 0, 0, SRCCOPY);
  return bitmap;
}

}  // namespace

void SaveScreenshot(HWND window, const std::wstring& file) {
  // Only what is waiting to be painted: a part that missed its repaint should show in the picture too.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  const GdiplusSession session;
  if (Gdiplus::Bitmap(Capture(window).get(), nullptr).Save(file.c_str(), &kPngEncoder, nullptr) !=
      Gdiplus::Ok) {
    throw std::runtime_error(text::ToUtf8(file) + ": cannot be written");
  }
}

}  // namespace sim
