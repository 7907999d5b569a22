/*
 * Keeps two views of the same order: m_rows leads from a row to its item, and each item's row
 * leads back. InsertRows and RemoveRows change both together and renumber everything below, so row
 * numbers read earlier may be stale after either call. Rows run depth first, which puts an item's
 * shown descendants directly beneath it; expanding, collapsing and hiding therefore work on
 * contiguous blocks.
 */
#include "navigation/tree/ItemTree.h"

#include <algorithm>

#include "navigation/tree/ItemIcon.h"

namespace navigation {

ItemHandle ItemTree::Add(TreeListItem item) {
  const ItemHandle handle = Size();
  const ItemHandle parent = item.parent;
  // Checked before anything is stored, so a refused item uses up no handle. It also means that a
  // parent's handle is always smaller than its child's.
  if (parent != kNoItem && !Contains(parent)) return kNoItem;
  m_items.push_back(std::move(item));
  if (parent == kNoItem) {
    m_roots.push_back(handle);
    InsertRows(RowCount(), {&handle, 1});
  } else {
    m_items[handle].level = m_items[parent].level + 1;
    m_items[parent].children.push_back(handle);
  }
  return handle;
}

const std::vector<ItemHandle>& ItemTree::Children(ItemHandle item) const {
  return item == kNoItem ? m_roots : m_items[item].children;
}

std::vector<ItemHandle> ItemTree::Descendants(ItemHandle item, const Filter& enter) const {
  std::vector<ItemHandle> found;
  // The stack is filled in reverse so that the first child is taken first. If 1 and 2 are children
  // and 3 lies below 1, the result is 1, 3, 2.
  std::vector<ItemHandle> waiting(Children(item).rbegin(), Children(item).rend());
  while (!waiting.empty()) {
    const TreeListItem& next = m_items[found.emplace_back(waiting.back())];
    waiting.pop_back();
    if (!enter || enter(next)) waiting.insert(waiting.end(), next.children.rbegin(), next.children.rend());
  }
  return found;
}

// An item is not inside itself, and kNoItem is inside nothing.
bool ItemTree::IsInside(ItemHandle descendant, ItemHandle item) const {
  while (descendant != kNoItem) {
    descendant = m_items[descendant].parent;
    if (descendant == item) return true;
  }
  return false;
}

ItemHandle ItemTree::ItemInRow(int row) const { return row >= 0 && row < RowCount() ? m_rows[row] : kNoItem; }

std::vector<RowRange> ItemTree::Expand(ItemHandle item, bool wholeSubtree) {
  SetExpanded(item, true);
  // Hidden menus too: whatever the device shows later is part of the subtree that the user opened.
  if (wholeSubtree) {
    for (const ItemHandle inner : Descendants(item)) SetExpanded(inner, true);
  }
  // Without a row only the state is kept; AppendVisible uses it once a menu above opens.
  if (!m_items[item].HasRow()) return {};

  // The item may have been expanded before, and then the new rows go between those of its other children.
  std::vector<RowRange> added;
  std::vector<ItemHandle> block;
  for (const ItemHandle child : m_items[item].children) {
    if (!m_items[child].HasRow()) {
      AppendVisible(child, block);
    } else if (!block.empty()) {
      // The block goes directly before the next child that has a row. If A is in row 3 and C in
      // row 4, a new B between them takes row 4 and C moves to 5.
      added.push_back(InsertRows(m_items[child].row, block));
      block.clear();
    }
  }
  if (!block.empty()) added.push_back(InsertRows(RowAfterSubtree(item), block));
  return added;
}

// Menus further down keep their own expanded state, so the next Expand brings back the same rows.
RowRange ItemTree::Collapse(ItemHandle item) {
  SetExpanded(item, false);
  return m_items[item].HasRow() ? RemoveRows(m_items[item].row + 1, RowAfterSubtree(item)) : RowRange();
}

RowRange ItemTree::AddRowsIfVisible(ItemHandle item) {
  const TreeListItem& record = m_items[item];
  const bool inOpenMenu =
      record.IsRoot() || (m_items[record.parent].HasRow() && !m_items[record.parent].collapsed);
  if (record.HasRow() || !record.IsVisible() || !inOpenMenu) return {};
  std::vector<ItemHandle> block;
  AppendVisible(item, block);
  return InsertRows(PlaceAmongSiblings(item), block);
}

RowRange ItemTree::RemoveRowsIfHidden(ItemHandle item) {
  const TreeListItem& record = m_items[item];
  return record.HasRow() && !record.IsVisible() ? RemoveRows(record.row, RowAfterSubtree(item)) : RowRange();
}

void ItemTree::SetExpanded(ItemHandle item, bool expanded) {
  m_items[item].collapsed = !expanded;
  m_items[item].icon = IconForExpansion(m_items[item].icon, expanded);
}

// A hidden item leaves out its whole subtree, whatever the flags below it; a closed one adds just
// itself.
void ItemTree::AppendVisible(ItemHandle item, std::vector<ItemHandle>& block) const {
  const TreeListItem& record = m_items[item];
  if (!record.IsVisible()) return;
  block.push_back(item);
  if (record.collapsed) return;
  for (const ItemHandle child : record.children) AppendVisible(child, block);
}

// The item must have a row. The first row that is not deeper ends the subtree: with levels 0, 1,
// 2, 1 and the item in row 1, the result is 3.
int ItemTree::RowAfterSubtree(ItemHandle item) const {
  int row = m_items[item].row + 1;
  while (row < RowCount() && m_items[m_rows[row]].level > m_items[item].level) ++row;
  return row;
}

int ItemTree::PlaceAmongSiblings(ItemHandle item) const {
  const ItemHandle parent = m_items[item].parent;
  const std::vector<ItemHandle>& siblings = Children(parent);
  // Siblings are in ascending order because handles are given out in the order of adding, so the
  // binary search holds.
  const auto next = std::find_if(std::ranges::upper_bound(siblings, item), siblings.end(),
                                 [this](ItemHandle sibling) { return m_items[sibling].HasRow(); });
  if (next != siblings.end()) return m_items[*next].row;
  return parent == kNoItem ? RowCount() : RowAfterSubtree(parent);
}

RowRange ItemTree::InsertRows(int first, std::span<const ItemHandle> block) {
  m_rows.insert(m_rows.begin() + first, block.begin(), block.end());
  RenumberFrom(first);
  return {first, static_cast<int>(block.size())};
}

RowRange ItemTree::RemoveRows(int first, int end) {
  // Must come before the erase, since m_rows is what names the items that lose their rows. The end
  // is exclusive: 3 to 5 removes two rows, and the former row 5 becomes 3.
  for (int row = first; row < end; ++row) m_items[m_rows[row]].row = kNoRow;
  m_rows.erase(m_rows.begin() + first, m_rows.begin() + end);
  RenumberFrom(first);
  return {first, end - first};
}

void ItemTree::RenumberFrom(int first) {
  for (int row = first; row < RowCount(); ++row) m_items[m_rows[row]].row = row;
}

}  // namespace navigation
