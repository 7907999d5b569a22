// Shows a picture in a static window, with the key colour replaced by the background:
//   m_logo.Subclass(Item(kLogoItem));  m_logo.LoadFromFile(path);
// The window takes the picture's size when it is painted. Without a picture it shows a cross.
#pragma once

#include "dispbase/image/ColorKeyDib.h"
#include "platform/ui/Window.h"

class CTransparentImage : public ui::Window {
 public:
  // For the pictures loaded from now on. At first it is the button-face colour.
  void SetBackgroundColour(COLORREF colour) { m_background = colour; }

  // False for a picture that cannot be loaded; the one before it then stays.
  bool LoadFromFile(const std::wstring& path);
  // A bitmap resource of this module.
  bool LoadFromResource(UINT id);
  // Forgets the picture.
  void Clear();

  // Nothing without a picture.
  std::optional<SIZE> GetImageSize() const;

 protected:
  ui::Result OnMessage(const ui::Message& message) override;

 private:
  bool Show(std::optional<Picture> picture);
  void FitWindowToPicture();
  void DrawCross(HDC dc) const;

  COLORREF m_background = GetSysColor(COLOR_BTNFACE);
  std::optional<ColorKeyDib> m_picture;
};
