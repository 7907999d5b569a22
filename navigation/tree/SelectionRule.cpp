/*
 * Finds a selectable item by walking the whole tree depth first from the wanted one, including
 * items without rows, and leaves the tree unchanged.
 */
#include "navigation/tree/SelectionRule.h"

#include <algorithm>

namespace navigation {
namespace {

bool IsShowable(const ItemTree& tree, ItemHandle item) {
  for (; item != kNoItem; item = tree[item].parent) {
    // Both tests are needed, for the whole chain of parents: a flag changes before the queued
    // command removes the rows, so a hidden item can still have one.
    if (!tree[item].HasRow() || !tree[item].IsVisible()) return false;
  }
  return true;
}

}  // namespace

ItemHandle NextShowable(const ItemTree& tree, ItemHandle item, Direction direction) {
  if (IsShowable(tree, item)) return item;
  std::vector<ItemHandle> order = tree.Descendants(kNoItem);
  if (direction == Direction::Backward) std::ranges::reverse(order);
  const auto found = std::find_if(std::ranges::find(order, item), order.end(),
                                  [&](ItemHandle other) { return IsShowable(tree, other); });
  return found == order.end() ? kNoItem : *found;
}

ItemHandle NearestShowable(const ItemTree& tree, ItemHandle item, Direction preferred) {
  const ItemHandle found = NextShowable(tree, item, preferred);
  if (found != kNoItem) return found;
  // The second search starts at the wanted item again and gives kNoItem if nothing is showable.
  return NextShowable(tree, item, preferred == Direction::Forward ? Direction::Backward : Direction::Forward);
}

}  // namespace navigation
