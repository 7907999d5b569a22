// What the device's report of a menu means for the menu's entries in the tree.
#pragma once

#include "navigation/tree/ItemTree.h"

namespace navigation {

struct EntryVisibility {
  ItemHandle item;
  bool visible;
};

// The entries that the report decides on; none when the value is not a report.
std::vector<EntryVisibility> MenuVisibility(const ItemTree& tree, ItemHandle menu, const VARIANT& report);

}  // namespace navigation
