// One menu, variable or method of a module's tree.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "interfaces/GuiModel.h"
#include "interfaces/Navigation.h"
#include "navigation/tree/ConditionalLabels.h"

namespace navigation {

// Items are numbered in the order in which they were added, and are never removed.
using ItemHandle = long;
inline constexpr ItemHandle kNoItem = -1;
inline constexpr int kNoRow = -1;
inline constexpr int kColumnCount = TREE_COLUMN_ID_UNIT + 1;

struct TreeListItem {
  std::wstring id;
  ItemType type = ITEM_UNKNOWN;
  long icon = 0;  // see ItemIcon.h
  std::array<std::wstring, kColumnCount> texts;
  ConditionalLabels conditionalLabels;

  // The three ways in which the device hides an item.
  bool valid = true;
  bool displayValid = true;
  bool menuVisible = true;

  ItemHandle parent = kNoItem;
  // From here on, kept by the tree.
  std::vector<ItemHandle> children;
  int level = 0;
  bool collapsed = true;
  int row = kNoRow;

  bool IsShown() const { return valid && displayValid; }
  bool IsVisible() const { return IsShown() && menuVisible; }
  bool IsRoot() const { return parent == kNoItem; }
  bool HasRow() const { return row != kNoRow; }
  bool HasChildren() const { return !children.empty(); }
};

}  // namespace navigation
