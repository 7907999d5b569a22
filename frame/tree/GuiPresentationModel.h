// Puts the modules of the description into the navigation tree, and answers for the items that it names.
// A record stays where it is until Clear.
#pragma once

#include "frame/Session.h"
#include "frame/tree/TreeItemRecord.h"
#include "interfaces/Navigation.h"

namespace frame {

class CGuiPresentationModel {
 public:
  explicit CGuiPresentationModel(const Session& session) : m_session(session) {}

  // Nothing is loaded without a tree.
  void SetNavigationCtrl(com::Ptr<INavigationCtrl> tree) { m_tree = std::move(tree); }
  com::Ptr<INavigationCtrl> Tree() const { return m_tree; }

  // Adds the tabs, selects the first root menu, and gives the ID of its module.
  std::optional<std::wstring> LoadModules();
  // Takes all labels from the model again.
  void RelabelTree();
  void Clear();

  // Null, or nothing, for what the tree does not have.
  TreeItemRecord* FindItemRecord(ItemKey key);
  std::optional<ItemKey> FindItemByDisplay(long module, const std::wstring& displayId) const;

  // These need an item that exists.
  const std::wstring& ModuleId(ItemKey key) const { return m_modules.at(key.module).id; }
  // The items above it, from the top.
  std::vector<const TreeItemRecord*> Ancestors(ItemKey key) const;
  // The item itself when it is a menu, else the nearest menu above it.
  std::optional<ItemKey> MenuOf(ItemKey key) const;
  // A menu whose first entries have invalid displays stands for the first entry that has a valid one.
  ItemKey ItemToShow(ItemKey key) const;

 private:
  const TreeItemRecord& Record(ItemKey key) const { return m_modules.at(key.module).items.at(key.item); }
  void RelabelItem(const TreeModuleRecord& module, ItemKey key);

  const Session& m_session;
  com::Ptr<INavigationCtrl> m_tree;
  std::map<long, TreeModuleRecord> m_modules;
};

}  // namespace frame
