// What the frame knows about the tabs and the items of the navigation tree, under the tree's own numbers.
#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "interfaces/GuiModel.h"

namespace frame {

// Both count from 0.
struct ItemKey {
  long module;
  long item;
  auto operator<=>(const ItemKey&) const = default;
};

struct TreeItemRecord {
  std::wstring id;  // of a placeholder: the name that it was last resolved to
  std::optional<long> placeholder;
  ItemType type = ITEM_UNKNOWN;
  std::optional<long> parent;
  std::vector<long> children;
  bool conditionalLabel = false;
  bool conditionalEnum = false;

  std::wstring displayId;
  std::wstring validityId;  // the variable that says whether that display is valid
  bool displayValid = true;

  bool IsMenu() const { return type == ITEM_ROOTMENU || type == ITEM_MENU; }
  // The others are observed like menus.
  bool IsValueType() const { return type == ITEM_VARIABLE || type == ITEM_METHOD || type == ITEM_MODULE; }
};

struct TreeModuleRecord {
  std::wstring id;
  std::map<long, TreeItemRecord> items;
  std::map<std::wstring, long> itemByDisplay;  // the first item that shows the display
};

}  // namespace frame
