// The items of one module, and which of them have a row. It knows no window: each change tells which rows
// came or went, and the caller does the same to its list view.
//
// A root has a row from the start. Any other item has one while it is visible and its parent has a row and
// is expanded, except that a new item waits for the next expansion of its parent.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "navigation/tree/TreeListItem.h"

namespace navigation {

struct RowRange {
  int first = 0;
  int count = 0;
};

class ItemTree {
 public:
  // kNoItem when the item's parent does not exist.
  ItemHandle Add(TreeListItem item);

  long Size() const { return static_cast<long>(m_items.size()); }
  bool Contains(ItemHandle item) const { return item >= 0 && item < Size(); }
  // A reference lasts until the next Add.
  TreeListItem& operator[](ItemHandle item) { return m_items[item]; }
  const TreeListItem& operator[](ItemHandle item) const { return m_items[item]; }

  // In these three, kNoItem stands for the parent of the roots.
  const std::vector<ItemHandle>& Children(ItemHandle item) const;
  // Depth first. Those below an item that `enter` refuses are left out.
  using Filter = std::function<bool(const TreeListItem&)>;
  std::vector<ItemHandle> Descendants(ItemHandle item, const Filter& enter = nullptr) const;
  bool IsInside(ItemHandle descendant, ItemHandle item) const;

  // kNoItem for a row that does not exist.
  ItemHandle ItemInRow(int row) const;

  // The new rows, from the top down. With `wholeSubtree` every menu below is expanded, also a hidden one,
  // with all that it holds.
  std::vector<RowRange> Expand(ItemHandle item, bool wholeSubtree);
  // The rows that went.
  RowRange Collapse(ItemHandle item);
  // After a change of the item's flags: the rows that it and its descendants gain or lose, if any.
  RowRange AddRowsIfVisible(ItemHandle item);
  RowRange RemoveRowsIfHidden(ItemHandle item);

 private:
  void SetExpanded(ItemHandle item, bool expanded);
  void AppendVisible(ItemHandle item, std::vector<ItemHandle>& block) const;
  int RowAfterSubtree(ItemHandle item) const;
  int PlaceAmongSiblings(ItemHandle item) const;
  RowRange InsertRows(int first, std::span<const ItemHandle> block);
  RowRange RemoveRows(int first, int end);
  void RenumberFrom(int first);
  int RowCount() const { return static_cast<int>(m_rows.size()); }

  std::vector<TreeListItem> m_items;
  std::vector<ItemHandle> m_roots;
  std::vector<ItemHandle> m_rows;
};

}  // namespace navigation
