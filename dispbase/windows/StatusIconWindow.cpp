#include "dispbase/windows/StatusIconWindow.h"

#include "dispbase/windows/SharedInThread.h"
#include "dispbase/windows/StaticItem.h"
#include "platform/ui/Drawing.h"

namespace dispbase {
namespace {

constexpr int kSize = 16;
// In the order of the states.
constexpr int kBitmaps[] = {4200, 4201, 4202, 4203, 4204, 4205, 4206, 4207, 4208,
                            4209, 4217, 4216, 4213, 4215, 4214, 4210, 4211, 4212};
constexpr int kStripWidth = kSize * static_cast<int>(std::size(kBitmaps));
constexpr COLORREF kKeyColor = RGB(0, 255, 255);
constexpr DWORD kKeepWhereMaskIsBlack = 0x00220326;  // destination and not source

ui::Bitmap LoadPicture(int id) { return ui::Bitmap(LoadBitmapW(com::ThisModule(), MAKEINTRESOURCEW(id))); }

// Pictures side by side, in a bitmap of its own.
struct Strip {
  ui::Bitmap bitmap;
  ui::MemoryDc dc;  // holds the bitmap, so it goes first

  explicit Strip(HBITMAP made) : bitmap(made), dc(CreateCompatibleDC(nullptr)) {
    SelectObject(dc.get(), bitmap.get());
  }
};

HBITMAP ScreenBitmap() {
  const ui::ClientDc screen(nullptr);
  return CreateCompatibleBitmap(screen, kStripWidth, kSize);
}

}  // namespace

// What an image list with masks would hold, drawn as it would draw them: where the mask is white the
// background stays, elsewhere the picture replaces it. A list would make and free a bitmap at each draw,
// which costs more than the rest of a paint.
struct CStatusIconWindow::Images {
  Images() {
    const Strip bits(CreateBitmap(kStripWidth, kSize, 1, 1, nullptr));
    const ui::MemoryDc source(CreateCompatibleDC(nullptr));
    // A missing picture is replaced by the first, so that the others keep their places.
    for (int index = 0; index < std::ssize(kBitmaps); ++index) {
      ui::Bitmap picture = LoadPicture(kBitmaps[index]);
      if (!picture) picture = LoadPicture(kBitmaps[0]);
      if (!picture) return;
      const ui::Selection selected(source.get(), picture.get());
      BitBlt(pictures.dc.get(), index * kSize, 0, kSize, kSize, source.get(), 0, 0, SRCCOPY);
      // Into one bit per pixel, the key colour becomes 1.
      SetBkColor(source.get(), kKeyColor);
      BitBlt(bits.dc.get(), index * kSize, 0, kSize, kSize, source.get(), 0, 0, SRCCOPY);
    }
    SetBkColor(masks.dc.get(), RGB(255, 255, 255));
    SetTextColor(masks.dc.get(), RGB(0, 0, 0));
    BitBlt(masks.dc.get(), 0, 0, kStripWidth, kSize, bits.dc.get(), 0, 0, SRCCOPY);
    BitBlt(pictures.dc.get(), 0, 0, kStripWidth, kSize, masks.dc.get(), 0, 0, kKeepWhereMaskIsBlack);
    loaded = true;
  }

  void Draw(HDC dc, int index) const {
    BitBlt(dc, 0, 0, kSize, kSize, masks.dc.get(), index * kSize, 0, SRCAND);
    BitBlt(dc, 0, 0, kSize, kSize, pictures.dc.get(), index * kSize, 0, SRCPAINT);
  }

  Strip pictures{ScreenBitmap()};  // black where the background shows
  Strip masks{ScreenBitmap()};     // white where the background shows, else black
  bool loaded = false;             // without the first picture, none is shown
};

void CStatusIconWindow::SetState(IconState state) {
  if (std::exchange(m_state, state) != state) ui::Repaint(Handle());
}

std::wstring CStatusIconWindow::StateText() const {
  return L"state(" + std::to_wstring(static_cast<long>(m_state)) + L')';
}

ui::Result CStatusIconWindow::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_PAINT: Paint(); return 0;
    case WM_ENABLE:
    case WM_UPDATEUISTATE: return 0;  // the static class would paint over the picture
    case WM_GETTEXTLENGTH: return std::ssize(StateText());
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<wchar_t*>(message.lParam);
      if (!buffer || message.wParam == 0) return 0;
      const size_t copied = StateText().copy(buffer, message.wParam - 1);
      buffer[copied] = 0;
      return static_cast<LRESULT>(copied);
    }
  }
  return ui::kUnhandled;
}

void CStatusIconWindow::Paint() {
  const ui::PaintDc dc(Handle());
  FillBackground(Handle(), dc);
  // Loading the pictures costs more than many paints, and a frame opens and closes displays all the time.
  if (!m_images) m_images = KeptInThread<Images>();
  const int index = static_cast<int>(m_state);
  if (m_images->loaded && index >= 0 && index < std::ssize(kBitmaps)) m_images->Draw(dc, index);
}

}  // namespace dispbase
