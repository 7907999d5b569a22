// The way to an item by its IDs, with options behind a bar: "Device/Setup/Level|Jump=true".
#pragma once

#include <string_view>

#include "navigation/tree/ItemTree.h"

namespace navigation {

struct TreePath {
  std::vector<ItemHandle> items;  // from the root down, as far as the IDs name items that are shown
  bool jump = false;              // only the last item is to be selected, not each on the way
};

TreePath ResolvePath(const ItemTree& tree, std::wstring_view text);

}  // namespace navigation
