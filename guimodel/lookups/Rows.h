// The store's lists as the rows of the tables that the model hands out.
#pragma once

#include <string>
#include <vector>

#include "guimodel/store/ModelStore.h"
#include "interfaces/ModelRows.h"

namespace guimodel {

std::vector<LanguageRow> LanguageRows(const ModelStore& store);
// The modules that are tabs, or all the others.
std::vector<TabModuleRow> TabModuleRows(const ModelStore& store, bool tabs);
std::vector<MenuEntryRow> MenuEntryRows(const CDDMenu& menu);
std::vector<DisplayItemRow> DisplayItemRows(const CDDDisplay& display);
std::vector<EnumItemRow> EnumItemRows(const CDDVariable& variable);
std::vector<ConditionalLabelRow> ConditionalLabelRows(const CDDGuiItem& item);
std::vector<MenubarItemRow> MenubarItemRows(const Menubar& menubar);
std::vector<ModulebarItemRow> ModulebarItemRows(const Menubar& menubar);
std::vector<ToolbarItemRow> ToolbarItemRows(const ModelStore& store);

template <class Item>
std::vector<std::wstring> Ids(const ItemList<Item>& list) {
  std::vector<std::wstring> ids;
  for (const Item& item : list.Items()) ids.push_back(item.Id());
  return ids;
}

}  // namespace guimodel
