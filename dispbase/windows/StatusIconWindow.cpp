#include "dispbase/windows/StatusIconWindow.h"

#include "dispbase/windows/SharedInThread.h"
#include "dispbase/windows/StaticItem.h"
#include "platform/ui/Drawing.h"

namespace dispbase {
namespace {

// In the order of the states.
constexpr int kBitmaps[] = {4200, 4201, 4202, 4203, 4204, 4205, 4206, 4207, 4208,
                            4209, 4217, 4216, 4213, 4215, 4214, 4210, 4211, 4212};

ui::Bitmap LoadPicture(int id) { return ui::Bitmap(LoadBitmapW(com::ThisModule(), MAKEINTRESOURCEW(id))); }

// A missing picture is replaced by the first, so that the others keep their places.
ui::ImageList LoadImages() {
  constexpr int kSize = 16;
  constexpr COLORREF kKeyColor = RGB(0, 255, 255);
  ui::ImageList list(ImageList_Create(kSize, kSize, ILC_COLOR32 | ILC_MASK, std::size(kBitmaps), 0));
  for (const int id : kBitmaps) {
    ui::Bitmap picture = LoadPicture(id);
    if (!picture) picture = LoadPicture(kBitmaps[0]);
    if (!picture) return nullptr;
    ImageList_AddMasked(list.get(), picture.get(), kKeyColor);
  }
  return list;
}

}  // namespace

struct CStatusIconWindow::Images {
  ui::ImageList list = LoadImages();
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
  if (!m_images) m_images = SharedInThread<Images>();
  const int index = static_cast<int>(m_state);
  if (m_images->list && index >= 0 && index < std::ssize(kBitmaps)) {
    ImageList_Draw(m_images->list.get(), index, dc, 0, 0, ILD_TRANSPARENT);
  }
}

}  // namespace dispbase
