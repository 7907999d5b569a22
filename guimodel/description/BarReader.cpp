// Reads the menu bars and the toolbar.
#include "guimodel/description/ElementReaders.h"

namespace guimodel {
namespace {

// A menu bar does not tell functions that need the connection from others.
constexpr Keyword<ActionType> kMenubarActions[] = {
    {L"DIALOGBOX", kDIALOGBOX},     {L"MODULE", kMODULE},           {L"FUNCTION", kFUNCTION},
    {L"FUNCTIONONLINE", kFUNCTION}, {L"SETLANGUAGE", kSETLANGUAGE},
};

constexpr Keyword<ActionType> kToolbarActions[] = {
    {L"DIALOGBOX", kDIALOGBOX},
    {L"MODULE", kMODULE},
    {L"FUNCTION", kFUNCTION},
    {L"FUNCTIONONLINE", kFUNCTIONONLINE},
};

constexpr Keyword<ToolbarType> kToolbarTypes[] = {
    {L"TOOLBAR_BUTTON", kTOOLBAR_BUTTON},
    {L"TOOLBAR_CHECK", kTOOLBAR_CHECK},
    {L"TOOLBAR_SEPARATOR", kTOOLBAR_SEP},
};

// The row is registered so that the localized file finds it.
CDDMenubarItem& AddNamedRow(const Element& element, MenuType type, Menubar& menubar,
                            CDDItemRegistry& allItems) {
  CDDMenubarItem& row = menubar.emplace_back(type, element.Text(L"MENUBAR_ID"));
  allItems.Add(row);
  return row;
}

void ParseMenubarAction(const Element& element, CDDMenubarItem& row) {
  element.Read(L"MENUBAR_TYPE", kMenubarActions, row.action);
  element.Read(L"MENUBAR_ACTION", row.actionParameter);
}

// Adds no row: it turns the one before it into an enumeration.
void ParseMenubarVariable(const Element& element, Menubar& menubar) {
  if (menubar.empty() || !element.Has(L"MENUBAR_MENU_ID") || !element.Has(L"MENUBAR_VARIABLE_ID")) return;
  CDDMenubarItem& row = menubar.back();
  row.action = kENUM;
  row.menuId = element.Text(L"MENUBAR_MENU_ID");
  row.variableId = element.Text(L"MENUBAR_VARIABLE_ID");
}

CDDToolbarItem ParseToolbarItem(const Element& element) {
  CDDToolbarItem item;
  element.Read(L"TOOLBAR_ID", item.id);
  element.Read(L"TOOLBAR_ITEMTYPE", kToolbarTypes, item.type);
  element.Read(L"TOOLBAR_ACTIONTYPE", kToolbarActions, item.action);
  element.Read(L"TOOLBAR_ACTION", item.actionParameter);
  element.Read(L"TOOLBAR_BITMAPINDEX", item.bitmapIndex);
  return item;
}

}  // namespace

// Popups nest without limit, so the open ones are kept in a list and not on the call stack.
void ParseMenubarRows(const Element& element, Menubar& menubar, CDDItemRegistry& allItems) {
  struct Level {
    Elements children;
    size_t next = 0;
  };
  std::vector<Level> open{{element.Children()}};
  while (!open.empty()) {
    Level& level = open.back();
    if (level.next == level.children.size()) {
      open.pop_back();
      if (!open.empty()) menubar.emplace_back(kPOPUP_END);
      continue;
    }
    const Element child = level.children[level.next++];
    const std::wstring_view name = child.Name();
    if (name == L"MENUBAR_ITEM") ParseMenubarAction(child, AddNamedRow(child, kMENUITEM, menubar, allItems));
    if (name == L"MENUBAR_SEPARATOR") menubar.emplace_back(kSEPARATOR);
    if (name == L"MENUBAR_VARIABLE") ParseMenubarVariable(child, menubar);
    if (name == L"MENUBAR_POPUP") {
      AddNamedRow(child, kPOPUP_BEGIN, menubar, allItems);
      open.push_back({child.Children()});
    }
  }
}

void ParseMenubarList(const Elements& elements, ModelStore& store) {
  for (const Element& element : elements) ParseMenubarRows(element, store.menubar, store.allItems);
}

void ParseToolbarList(const Elements& elements, ModelStore& store) {
  for (const Element& toolbar : elements) {
    toolbar.Read(L"TOOLBAR_IMAGELIST", store.toolbarImageList);
    for (const Element& item : WhileIdentified(toolbar.Children(L"TOOLBARITEM_DEC"), L"TOOLBAR_ITEMTYPE")) {
      store.toolbar.push_back(ParseToolbarItem(item));
    }
  }
}

}  // namespace guimodel
