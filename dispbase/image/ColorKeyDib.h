// A picture as it looks on a background: the background shows through translucent pixels, and takes the
// place of every pixel that has the key colour, which is that of the bottom-left one.
#pragma once

#include "dispbase/image/Picture.h"

class ColorKeyDib {
 public:
  ColorKeyDib(Picture picture, COLORREF background);

  SIZE Size() const { return m_picture.size; }
  // With the top-left corner at (0, 0).
  void Draw(HDC dc) const;

 private:
  Picture m_picture;
};
