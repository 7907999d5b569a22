// Finds menus, menu entries, displays and header entries in the store. Each answers null or "not found".
#pragma once

#include <string_view>

#include "guimodel/store/ModelStore.h"

namespace guimodel {

// What the navigation tree shows for one entry. The texts are views of the store's.
struct ItemInfo {
  bool found = false;
  ItemType type = ITEM_UNKNOWN;  // Meaningful also when not found.
  std::wstring_view label;       // Empty when it is conditional.
  bool isConditionalLabel = false;
  int imageIndex = ICON_DEFAULT;
  std::wstring_view displayRef;
};

// An empty `parentMenuId` stands for the root of the module's tree.
ItemInfo LookUpItemInfo(const ModelStore& store, std::wstring_view moduleId, std::wstring_view parentMenuId,
                        std::wstring_view itemId);

const CDDMenu* FindMenu(const ModelStore& store, std::wstring_view moduleId, std::wstring_view menuId);

const CDDDisplay* FindDisplay(const ModelStore& store, std::wstring_view moduleId,
                              std::wstring_view displayId);

const CDDHeaderEntry* FindHeaderEntry(const ModelStore& store, Mode mode, std::wstring_view mapping);

}  // namespace guimodel
