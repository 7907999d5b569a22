// A module: a tab of the navigation tree with its menus and displays, or a link to an extern control.
#pragma once

#include <map>
#include <string>

#include "guimodel/store/Bars.h"
#include "guimodel/store/DDDisplay.h"
#include "guimodel/store/DDItemRegistry.h"
#include "guimodel/store/DDMenu.h"
#include "guimodel/store/ItemList.h"

namespace guimodel {

struct CDDModule : CDDGuiItem {
  using CDDGuiItem::CDDGuiItem;

  CDDMenu& AddMenu(std::wstring id);
  CDDDisplay& AddDisplay(std::wstring id);

  // Hands the read/write condition of each menu on to the displays that its entries open.
  void MarkConditionalDisplays();

  ModuleIntegration integration = kNONE;
  std::wstring icon;
  std::wstring treeImageList;
  std::wstring externModule;
  std::wstring initString;
  std::wstring offlineHeaderRef;
  std::wstring onlineHeaderRef;
  std::map<std::wstring, std::wstring, std::less<>> features;
  Menubar menubar;

  ItemList<CDDMenuEntry> rootEntries;
  ItemList<CDDMenu> menus;
  ItemList<CDDDisplay> displays;
  CDDItemRegistry registry;  // Menus and displays share it, so an ID names only one of them.
};

}  // namespace guimodel
