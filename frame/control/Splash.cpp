/*
 * Puts the device's picture into a static of the frame, centres the group of statics in the client
 * area, and later hides them all and destroys the picture's static. The static only displays the
 * bitmap, while m_picture owns it from Show until Hide has taken it back. Show does nothing when
 * the image static does not exist.
 */
#include "frame/control/Splash.h"

#include "frame/Resources.h"
#include "frame/rules/Settings.h"

namespace frame {
namespace {

constexpr int kItems[] = {IDC_SPLASH_IMAGE, IDC_SPLASH_LOADING, IDC_SPLASH_PROGRESS, IDC_SPLASH_NOTICE,
                          IDC_SPLASH_BORDER};

ui::Bitmap LoadPicture(const std::wstring& deviceDirectory) {
  const std::wstring file = SplashFile(deviceDirectory);
  if (file.empty()) return nullptr;
  return ui::Bitmap(
      static_cast<HBITMAP>(LoadImageW(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
}

HBITMAP SetPicture(HWND image, HBITMAP picture) {
  return reinterpret_cast<HBITMAP>(
      SendMessageW(image, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture)));
}

}  // namespace

HWND Splash::Image() const { return m_frame.Item(IDC_SPLASH_IMAGE); }

void Splash::Show(const std::wstring& deviceDirectory) {
  if (!Image()) return;
  if (ui::Bitmap picture = LoadPicture(deviceDirectory)) {
    SetPicture(Image(), picture.get());
    m_picture = std::move(picture);
  }

  // Measured only after the picture is set, since a bitmap static can take the picture's size. The
  // group has the picture's left, top and right edges and the border's bottom.
  RECT group = ui::RectInParent(Image());
  group.bottom = ui::RectInParent(m_frame.Item(IDC_SPLASH_BORDER)).bottom;
  const RECT client = ui::ClientRect(m_frame.Handle());
  // With a client width of 800 and a group from 10 to 210, dx is (800 - 200) / 2 - 10 = 290, so
  // the group then starts at 300. One offset for all items keeps their arrangement.
  const int dx = (client.right - ui::Width(group)) / 2 - group.left;
  const int dy = (client.bottom - ui::Height(group)) / 2 - group.top;
  for (const int id : kItems) {
    RECT rect = ui::RectInParent(m_frame.Item(id));
    OffsetRect(&rect, dx, dy);
    ui::Move(m_frame.Item(id), rect);
  }
}

void Splash::Hide() {
  for (const int id : kItems) ui::Show(m_frame.Item(id), false);
  // Newer statics show a copy of the picture, which they leave to us.
  if (const HBITMAP shown = SetPicture(Image(), nullptr); shown && shown != m_picture.get())
    m_picture.reset(shown);
  // Frees what is held by now: the copy taken over above, which already replaced the original, or
  // the original itself. The static has let go of it before.
  m_picture.reset();
  DestroyWindow(Image());
}

}  // namespace frame
