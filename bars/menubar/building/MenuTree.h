// The model lists a menu as flat rows, with a popup between a begin and an end row. This nests them.
#pragma once

#include <span>
#include <vector>

#include "interfaces/ModelRows.h"

namespace menubar {

// An item, a separator, or the begin row of a popup with what the popup holds.
struct MenuNode {
  MenubarItemRow row;
  std::vector<MenuNode> children;
};

using MenuTree = std::vector<MenuNode>;

// An end without a begin, and a row of an unknown type, are ignored. When popups are left open, the innermost
// of them is the result.
MenuTree NestMenuRows(std::span<const MenubarItemRow> rows);

}  // namespace menubar
