// Which item takes the selection when the wanted one is hidden or lies in a closed menu.
#pragma once

#include "navigation/tree/ItemTree.h"

namespace navigation {

enum class Direction { Backward, Forward };

// An item is showable when it has a row that it is going to keep. This gives the item itself if it is, else
// the next one that is, in that direction; kNoItem without one.
ItemHandle NextShowable(const ItemTree& tree, ItemHandle item, Direction direction);
// The same, but it turns round at the end of the tree.
ItemHandle NearestShowable(const ItemTree& tree, ItemHandle item, Direction preferred);

}  // namespace navigation
