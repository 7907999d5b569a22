// The rows of the menu bars and of the toolbar.
#pragma once

#include <deque>
#include <string>

#include "guimodel/store/DDGuiItem.h"
#include "interfaces/GuiModel.h"

namespace guimodel {

struct CDDMenubarItem : CDDGuiItem {
  explicit CDDMenubarItem(MenuType menuType, std::wstring id = {})
      : CDDGuiItem(std::move(id)), type(menuType) {}

  MenuType type;
  ActionType action = kDIALOGBOX;
  std::wstring actionParameter;
  std::wstring menuId;  // This and `variableId` name the enumeration of a kENUM row.
  std::wstring variableId;
};

// Flat: a popup is bracketed by a begin row and an end row. A deque, because registries point at the rows.
using Menubar = std::deque<CDDMenubarItem>;

// The localized file does not reach these; the toolbar asks for the GUI label of `id` instead.
struct CDDToolbarItem {
  std::wstring id;
  ToolbarType type = kTOOLBAR_BUTTON;
  ActionType action = kDIALOGBOX;
  std::wstring actionParameter;
  int bitmapIndex = 0;
};

}  // namespace guimodel
