// What the SDK reports about the items of a device menu: a table of name, state and kind.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "interfaces/DisplayBase.h"

namespace dispbase {

struct MenuReportRow {
  std::wstring name;
  unsigned short state = 0;  // enMenuItemsExt bits
  std::optional<long> kind;  // nothing when the row lacks its name or its kind
  bool kindIsShort = false;  // it came as VT_I2, the only form that the navigation tree accepts

  bool Hidden() const { return (state & MENUITEM_HIDDEN) != 0; }
  bool ReadOnly() const { return (state & MENUITEM_READONLY) != 0; }
  // Whether the row stands for an item that the menu has at present.
  bool Offered() const { return kind && !Hidden(); }
};

// Nothing unless the value is a two-dimensional array of VARIANTs. An unreadable row is left out.
std::optional<std::vector<MenuReportRow>> ReadMenuReport(const VARIANT& report);

}  // namespace dispbase
