/*
 * Splits icon values with masks and lookup tables and keeps no state; menu icons are matched by
 * the whole value, not by the image byte.
 */
#include "navigation/tree/ItemIcon.h"

#include "interfaces/GuiModel.h"

namespace navigation {
namespace {

constexpr long kImageBits = 0xFF;
constexpr long kBoldBit = 0x100;

// Of those whose bits are all set, the last one holds.
constexpr struct {
  long bits;
  COLORREF color;
} kColors[] = {{0x1000, 0x0000FF}, {0x2000, 0xC08000}, {0x3000, 0x00E6FF}, {0x4000, 0xF00000}};

constexpr struct {
  long closed;
  long open;
} kMenuIcons[] = {{ICON_ROOTMENU, ICON_ROOTMENUEXPANDED}, {ICON_MENU, ICON_MENUEXPANDED}};

}  // namespace

int ImageOf(long icon) { return icon & kImageBits; }

TextStyle TextStyleOf(long icon) {
  TextStyle style{.bold = (icon & kBoldBit) != 0};
  for (const auto& [bits, color] : kColors) {
    // There is no early exit, so later entries override earlier ones: 0x3000 also matches 0x1000
    // and 0x2000 but ends with the third color, and 0x5000 ends with the fourth.
    if ((icon & bits) == bits) style.color = color;
  }
  return style;
}

long IconForExpansion(long icon, bool expanded) {
  for (const auto& [closed, open] : kMenuIcons) {
    if (icon == closed || icon == open) return expanded ? open : closed;
  }
  return icon;
}

}  // namespace navigation
