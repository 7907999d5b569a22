#include "dispbase/image/TransparentImage.h"

#include "platform/ui/Drawing.h"

bool CTransparentImage::LoadFromFile(const std::wstring& path) { return Show(ReadPictureFile(path)); }

bool CTransparentImage::LoadFromResource(UINT id) { return Show(ReadPictureResource(com::ThisModule(), id)); }

void CTransparentImage::Clear() {
  m_picture.reset();
  if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
}

std::optional<SIZE> CTransparentImage::GetImageSize() const {
  return m_picture ? std::optional(m_picture->Size()) : std::nullopt;
}

ui::Result CTransparentImage::OnMessage(const ui::Message& message) {
  if (message.id != WM_PAINT || !GetUpdateRect(Handle(), nullptr, FALSE)) return ui::kUnhandled;
  if (m_picture) FitWindowToPicture();
  const ui::PaintDc dc(Handle());
  if (m_picture) {
    m_picture->Draw(dc);
  } else {
    DrawCross(dc);
  }
  return 0;
}

bool CTransparentImage::Show(std::optional<Picture> picture) {
  if (!picture) return false;
  m_picture.emplace(std::move(*picture), m_background);
  if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
  return true;
}

void CTransparentImage::FitWindowToPicture() {
  const RECT client = ui::ClientRect(Handle());
  const int wider = m_picture->Size().cx - ui::Width(client);
  const int higher = m_picture->Size().cy - ui::Height(client);
  if (wider == 0 && higher == 0) return;
  RECT rect = ui::RectInParent(Handle());
  rect.right += wider;
  rect.bottom += higher;
  ui::Move(Handle(), rect);
}

void CTransparentImage::DrawCross(HDC dc) const {
  const RECT client = ui::ClientRect(Handle());
  const ui::Brush background(CreateSolidBrush(m_background));
  FillRect(dc, &client, background.get());
  MoveToEx(dc, client.left, client.top, nullptr);
  LineTo(dc, client.right, client.bottom);
  MoveToEx(dc, client.right, client.top, nullptr);
  LineTo(dc, client.left, client.bottom);
}
