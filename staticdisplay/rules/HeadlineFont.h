// The font and the colours that the description gives a headline.
#pragma once

#include <string>

#include "platform/com/Variant.h"

namespace staticdisplay {

struct HeadlineFont {
  std::wstring face;
  COLORREF normalColor = 0;
  COLORREF visitedColor = 0;
  long points = 0;
  long weight = 0;
  bool italic = false;
  bool underline = false;

  LOGFONTW ToLogFont(int dotsPerInch) const;
};

// An argument of another type is converted; one that cannot be counts as not given.
HeadlineFont ReadHeadlineFont(const VARIANT& face, const VARIANT& normalColor, const VARIANT& visitedColor,
                              const VARIANT& points, const VARIANT& weight, const VARIANT& italic,
                              const VARIANT& underline);

}  // namespace staticdisplay
