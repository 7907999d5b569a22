// A menu of the navigation tree.
#pragma once

#include <string>

#include "guimodel/store/DDGuiItem.h"
#include "guimodel/store/ItemList.h"
#include "interfaces/GuiModel.h"

namespace guimodel {

struct CDDMenuEntry {
  const std::wstring& Id() const { return id; }

  std::wstring id;  // Of the variable, method, module or menu that the entry shows.
  ItemType type = ITEM_UNKNOWN;
  std::wstring displayRef;
  std::wstring labelRef;
  int imageIndex = ICON_DEFAULT;
};

struct CDDMenu : CDDGuiItem {
  using CDDGuiItem::CDDGuiItem;

  ItemList<CDDMenuEntry> entries;
  bool readWriteCondition = false;
};

}  // namespace guimodel
