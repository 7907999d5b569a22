// Reads the root entries and the menus of a module's navigation tree.
#include "guimodel/description/ElementReaders.h"

namespace guimodel {
namespace {

CDDMenuEntry ParseEntry(const Element& element, ItemType type, const wchar_t* idAttribute) {
  CDDMenuEntry entry;
  entry.id = element.Text(idAttribute);
  entry.type = type;
  entry.displayRef = element.Text(L"PARDIS_REF");
  if (const std::wstring index = element.Text(L"IMAGELIST_INDEX"); !index.empty()) {
    entry.imageIndex = ParseInteger(index);
  }
  return entry;
}

void ParseRootMenu(const Element& element, CDDModule& module) {
  const ItemType type = element.Has(L"MENU_REF") ? ITEM_ROOTMENU : ITEM_UNKNOWN;
  module.rootEntries.Add(ParseEntry(element, type, L"MENU_REF"));
}

void ParseVariableNav(const Element& element, CDDMenu& menu) {
  if (!element.Has(L"VAR_REF") || !element.Has(L"PARDIS_REF")) return;
  menu.entries.Add(ParseEntry(element, ITEM_VARIABLE, L"VAR_REF")).labelRef = element.Text(L"LABEL_REF");
  if (element.Text(L"COND") == L"1") menu.readWriteCondition = true;
}

void ParseMethodNav(const Element& element, CDDMenu& menu) {
  if (!element.Has(L"MET_REF") || !element.Has(L"PARDIS_REF")) return;
  menu.entries.Add(ParseEntry(element, ITEM_METHOD, L"MET_REF"));
}

void ParseModuleNav(const Element& element, CDDMenu& menu) {
  if (element.Has(L"MOD_REF")) menu.entries.Add(ParseEntry(element, ITEM_MODULE, L"MOD_REF"));
}

void ParseMenuDec(const Element& element, CDDModule& module) {
  if (!element.Has(L"MENU_ID")) return;
  CDDMenu& menu = module.AddMenu(element.Text(L"MENU_ID"));
  for (const Element& child : element.Children()) {
    const std::wstring_view name = child.Name();
    if (name == L"VARIABLE_NAV") ParseVariableNav(child, menu);
    if (name == L"METHOD_NAV") ParseMethodNav(child, menu);
    if (name == L"MODULE_NAV") ParseModuleNav(child, menu);
    if (name == L"MENU") menu.entries.Add(ParseEntry(child, ITEM_MENU, L"MENU_REF"));
  }
  // The menu's own word overrules that of its entries.
  if (element.Has(L"RWRO_COND")) menu.readWriteCondition = element.Text(L"RWRO_COND") == L"1";
}

}  // namespace

void ParseNavigationArea(const Element& element, CDDModule& module) {
  element.Read(L"NAVIGATION_AREA_IMAGELIST", module.treeImageList);
  for (const Element& child : element.Children()) {
    if (child.Name() == L"MENU_DEC") ParseMenuDec(child, module);
    if (child.Name() == L"MENU") ParseRootMenu(child, module);
  }
}

}  // namespace guimodel
