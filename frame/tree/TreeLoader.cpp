/*
 * Builds one tab of the navigation tree from the model: AddTab makes the tab, and a TreeLoader on
 * its index then adds the root menus and descends from each into its entries. Every item goes
 * first into the tree control, which hands out its number, and then under that number into the
 * shared TreeModuleRecord. The recursion reads that record back, so a menu must be in it before
 * its entries are loaded.
 */
#include "frame/tree/TreeLoader.h"

#include "dispbase/accessor/EnumItemList.h"
#include "dispbase/text/Placeholder.h"
#include "frame/Resources.h"
#include "frame/panes/PaneHost.h"
#include "platform/com/Bstr.h"
#include "platform/com/Table.h"

namespace frame {
namespace {

constexpr long kStandardImageList = 0;

// An icon other than ICON_DEFAULT is kept; only ICON_DEFAULT is replaced according to the type. An
// ITEM_MODULE with ICON_DEFAULT gets ICON_METHOD, for example, while an ITEM_UNKNOWN keeps
// ICON_DEFAULT.
int IconOf(const ItemInfo& info) {
  if (info.icon != ICON_DEFAULT) return info.icon;
  switch (info.type) {
    case ITEM_ROOTMENU: return ICON_ROOTMENU;
    case ITEM_MENU: return ICON_MENU;
    case ITEM_VARIABLE: return ICON_VARIABLE;
    case ITEM_METHOD:
    case ITEM_MODULE: return ICON_METHOD;
    case ITEM_EDITDISPLAY: return ICON_EDITDISPLAY;
    default: return ICON_DEFAULT;
  }
}

long LoadImageList(IGuiXmlModel& model, INavigationCtrl& tree, BSTR moduleId) {
  com::Bstr file;
  if (model.GetModuleTreeIconList(moduleId, file.Put()) != S_OK) {
    tree.LoadStdImageList(ResourceInstance(), IDB_TREE, BITMAP_KEY_COLOR);
    return kStandardImageList;
  }
  long list = kStandardImageList;
  return tree.LoadUserImageListFromFile(file, BITMAP_KEY_COLOR, &list) == S_OK ? list : kStandardImageList;
}

}  // namespace

std::vector<TabModuleRow> ReadModules(IGuiXmlModel& model, bool tabs) {
  com::Variant table;
  com::Check(model.GetTabModules(tabs, table.Put()));
  return com::ReadTable<TabModuleRow>(table).value_or(std::vector<TabModuleRow>());
}

std::vector<std::wstring> ReadRootMenus(IGuiXmlModel& model, const std::wstring& moduleId) {
  com::Variant list;
  model.GetModuleRootMenus(com::Bstr(moduleId), list.Put());
  return com::ReadList<std::wstring>(list).value_or(std::vector<std::wstring>());
}

std::optional<long> AddTab(IGuiXmlModel& model, INavigationCtrl& tree, const std::wstring& moduleId,
                           const std::wstring& language) {
  const com::Bstr id(moduleId);
  com::Bstr icon;
  model.GetModuleIcon(id, icon.Put());
  // The tree wants the number of the image list together with the new tab, so the list has to be
  // loaded before AddModule.
  const long imageList = LoadImageList(model, tree, id);
  long index = 0;
  const HRESULT result = tree.AddModule(com::Bstr(icon.Text()), com::Bstr(ReadModuleLabel(model, moduleId)),
                                        imageList, com::Bstr(language), id, &index);
  return result == S_OK ? std::optional(index) : std::nullopt;
}

void TreeLoader::LoadRootMenus() {
  for (const std::wstring& id : ReadRootMenus(m_model, m_module.id)) {
    const ItemInfo info = ReadItemInfo(m_model, m_module.id, L"", id);
    long item = 0;
    if (m_tree.AddRootMenu(m_index, com::Bstr(id), com::Bstr(info.label), IconOf(info), info.type, &item) !=
        S_OK) {
      // Without a number from the tree there is nothing to file a record under, so the entries of
      // this menu are skipped with it.
      continue;
    }
    InsertItemRecord(item, {.id = id,
                            .type = info.type,
                            .conditionalLabel = info.conditionalLabel,
                            .displayId = info.displayId});
    LoadMenuItems(item);
  }
}

void TreeLoader::LoadMenuItems(long menu) {
  com::Variant table;
  // The model knows a menu by its id, not by its number in the tree, so the id comes from the
  // record; at() requires that the menu has been filed.
  m_model.GetMenuItems(com::Bstr(m_module.id), com::Bstr(m_module.items.at(menu).id), table.Put());
  if (const auto entries = com::ReadTable<MenuEntryRow>(table)) {
    for (const MenuEntryRow& entry : *entries) LoadEntry(menu, entry);
  }
}

void TreeLoader::LoadEntry(long menu, const MenuEntryRow& entry) {
  TreeItemRecord& parent = m_module.items.at(menu);
  const ItemInfo info = ReadItemInfo(m_model, m_module.id, parent.id, entry.id);
  long item = 0;
  if (m_tree.InsertTreeItem(m_index, menu, com::Bstr(entry.id), com::Bstr(info.label), IconOf(info),
                            info.type, &item) != S_OK) {
    return;
  }
  TreeItemRecord record{.id = entry.id,
                        .placeholder = dispbase::ParseNumericId(entry.id),
                        .type = info.type,
                        .parent = menu,
                        .conditionalLabel = info.conditionalLabel,
                        .displayId = entry.displayRef};
  ReadObservedFacts(record);
  // Decided before the move below empties the record. LiesInItself can judge a record that is not
  // filed yet, because it starts at the parent, which is.
  const bool hasEntries = info.type == ITEM_MENU && !LiesInItself(record);
  // The children keep the order of the model's rows, and ResolvePlaceholders later pairs them with
  // its match entries by index.
  parent.children.push_back(item);
  InsertItemRecord(item, std::move(record));
  if (info.type == ITEM_VARIABLE) ShowNoValue(m_tree, {m_index, item});
  if (hasEntries) LoadMenuItems(item);
}

// The interface returns several facts per call; the record keeps only the validity variable and
// whether the enumeration texts depend on a key.
void TreeLoader::ReadObservedFacts(TreeItemRecord& record) const {
  com::Bstr label, validityId;
  DisplayType displayType = DISPLAY_UNKNOWN;
  m_model.GetDisplayInfo(com::Bstr(m_module.id), com::Bstr(record.displayId), label.Put(), &displayType,
                         validityId.Put());
  record.validityId = validityId.Text();

  com::Bstr storage, handling;
  VarType type = TYPE_UNKNOWN;
  int bits = 0, conditional = 0;
  m_model.GetParameterDatatype(com::Bstr(record.id), PAR_VARIABLE, &type, &bits, &conditional, storage.Put(),
                               handling.Put());
  record.conditionalEnum = conditional == static_cast<int>(dispbase::ConditionalItems::ByKey);
}

// The record is moved last, since its id and display are still needed before. An existing display
// entry is kept by try_emplace: if items 3 and 7 show the same display and 3 was filed first,
// itemByDisplay stays at 3.
void TreeLoader::InsertItemRecord(long item, TreeItemRecord record) {
  if (record.conditionalLabel) LoadConditionalLabels(m_model, m_tree, {m_index, item}, record.id);
  if (!record.displayId.empty()) m_module.itemByDisplay.try_emplace(record.displayId, item);
  m_module.items.insert_or_assign(item, std::move(record));
}

// Its entries would lead to itself again, without end.
bool TreeLoader::LiesInItself(const TreeItemRecord& menu) const {
  // Walks up the parents by number and compares ids. With menu A holding B and B holding A again,
  // the inner A meets B, then the outer A, and the answer is true: it is shown, but not filled.
  for (auto above = menu.parent; above; above = m_module.items.at(*above).parent) {
    if (m_module.items.at(*above).id == menu.id) return true;
  }
  return false;
}

}  // namespace frame
