/*
 * Converts the loosely typed headline arguments into a HeadlineFont, and that into the LOGFONTW
 * that GDI takes.
 */
#include "staticdisplay/rules/HeadlineFont.h"

namespace staticdisplay {
namespace {

// The model says -1 for a colour that the description leaves open.
COLORREF ReadColor(const VARIANT& value) {
  // A value that does not convert becomes 0, which is black, and not the window text colour that
  // -1 selects.
  const long color = com::ToLong(value).value_or(0);
  return color == -1 ? GetSysColor(COLOR_WINDOWTEXT) : static_cast<COLORREF>(color);
}

}  // namespace

HeadlineFont ReadHeadlineFont(const VARIANT& face, const VARIANT& normalColor, const VARIANT& visitedColor,
                              const VARIANT& points, const VARIANT& weight, const VARIANT& italic,
                              const VARIANT& underline) {
  // The order must match the fields of HeadlineFont: the two colours share a type, as do points
  // and weight, so a swap would still compile.
  return {com::ToText(face).value_or(L""),
          ReadColor(normalColor),
          ReadColor(visitedColor),
          com::ToLong(points).value_or(0),
          com::ToLong(weight).value_or(0),
          com::ToBool(italic).value_or(false),
          com::ToBool(underline).value_or(false)};
}

LOGFONTW HeadlineFont::ToLogFont(int dotsPerInch) const {
  constexpr int kPointsPerInch = 72;
  // A negative height asks GDI for a character height without internal leading: 12 points at 96
  // dpi give -16.
  LOGFONTW font{.lfHeight = MulDiv(points, -dotsPerInch, kPointsPerInch),
                .lfWeight = weight,
                .lfItalic = italic,
                .lfUnderline = underline,
                .lfCharSet = DEFAULT_CHARSET};
  // Copies at most 31 characters; the zeroed structure supplies the terminator.
  face.copy(font.lfFaceName, LF_FACESIZE - 1);
  return font;
}

}  // namespace staticdisplay
