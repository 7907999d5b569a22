#include "frame/tree/GuiPresentationModel.h"

#include "frame/tree/TreeLoader.h"
#include "platform/com/Bstr.h"

namespace frame {

std::optional<std::wstring> CGuiPresentationModel::LoadModules() {
  if (!m_tree) return std::nullopt;
  IGuiXmlModel& model = *m_session.model;
  std::optional<ItemKey> firstRootMenu;
  for (const TabModuleRow& row : ReadModules(model, true)) {
    const std::optional<long> index = AddTab(model, *m_tree, row.id, m_session.language);
    if (!index) continue;
    TreeModuleRecord& module = m_modules[*index] = {.id = row.id};
    TreeLoader(model, *m_tree, *index, module).LoadRootMenus();
    if (!firstRootMenu && !module.items.empty()) firstRootMenu = {*index, module.items.begin()->first};
    com::Check(m_tree->ExpandRoot(*index));
  }
  if (!firstRootMenu) return std::nullopt;
  com::Check(m_tree->SelectTreeItem(firstRootMenu->module, firstRootMenu->item, FALSE));
  return ModuleId(*firstRootMenu);
}

void CGuiPresentationModel::RelabelTree() {
  for (const auto& [index, module] : m_modules) {
    m_tree->OnLanguageIDChangeModuleItem(index, com::Bstr(ReadModuleLabel(*m_session.model, module.id)),
                                         com::Bstr(m_session.language));
    for (const auto& [item, record] : module.items) RelabelItem(module, {index, item});
  }
}

void CGuiPresentationModel::RelabelItem(const TreeModuleRecord& module, ItemKey key) {
  IGuiXmlModel& model = *m_session.model;
  const TreeItemRecord& record = Record(key);
  const std::wstring menuId = record.parent ? module.items.at(*record.parent).id : L"";
  const ItemInfo info = record.placeholder ? ReadVariableInfo(model, record.id)
                                           : ReadItemInfo(model, module.id, menuId, record.id);
  if (info.conditionalLabel && record.conditionalLabel) LoadConditionalLabels(model, *m_tree, key, record.id);
  m_tree->OnLanguageIDChangeTreeItem(key.module, key.item, com::Bstr(info.label));
}

void CGuiPresentationModel::Clear() {
  m_modules.clear();
  m_tree.Reset();
}

TreeItemRecord* CGuiPresentationModel::FindItemRecord(ItemKey key) {
  const auto module = m_modules.find(key.module);
  if (module == m_modules.end()) return nullptr;
  const auto item = module->second.items.find(key.item);
  return item == module->second.items.end() ? nullptr : &item->second;
}

std::optional<ItemKey> CGuiPresentationModel::FindItemByDisplay(long module,
                                                                const std::wstring& displayId) const {
  const auto record = m_modules.find(module);
  if (record == m_modules.end()) return std::nullopt;
  const auto& index = record->second.itemByDisplay;
  const auto found = index.find(displayId);
  return found == index.end() ? std::nullopt : std::optional(ItemKey{module, found->second});
}

std::vector<const TreeItemRecord*> CGuiPresentationModel::Ancestors(ItemKey key) const {
  std::vector<const TreeItemRecord*> ancestors;
  for (auto above = Record(key).parent; above; above = ancestors.front()->parent) {
    ancestors.insert(ancestors.begin(), &Record({key.module, *above}));
  }
  return ancestors;
}

std::optional<ItemKey> CGuiPresentationModel::MenuOf(ItemKey key) const {
  const TreeItemRecord& record = Record(key);
  if (record.IsMenu()) return key;
  return record.parent ? MenuOf({key.module, *record.parent}) : std::nullopt;
}

ItemKey CGuiPresentationModel::ItemToShow(ItemKey key) const {
  if (Record(key).type != ITEM_MENU) return key;
  const auto& items = m_modules.at(key.module).items;
  for (long next = key.item + 1; items.contains(next) && !items.at(next).IsMenu(); ++next) {
    if (items.at(next).displayValid) return next == key.item + 1 ? key : ItemKey{key.module, next};
  }
  return key;
}

}  // namespace frame
