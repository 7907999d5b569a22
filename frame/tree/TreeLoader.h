// Fills one tab of the tree with the menus of a module, depth first.
#pragma once

#include "frame/tree/ItemTexts.h"
#include "interfaces/ModelRows.h"

namespace frame {

// The modules that have a tab, or all the others.
std::vector<TabModuleRow> ReadModules(IGuiXmlModel& model, bool tabs);
std::vector<std::wstring> ReadRootMenus(IGuiXmlModel& model, const std::wstring& moduleId);

// The index of the new, empty tab; nothing when the tree refuses it.
std::optional<long> AddTab(IGuiXmlModel& model, INavigationCtrl& tree, const std::wstring& moduleId,
                           const std::wstring& language);

// An entry that the tree refuses is left out.
class TreeLoader {
 public:
  TreeLoader(IGuiXmlModel& model, INavigationCtrl& tree, long index, TreeModuleRecord& module)
      : m_model(model), m_tree(tree), m_index(index), m_module(module) {}

  void LoadRootMenus();

 private:
  void LoadMenuItems(long menu);
  void LoadEntry(long menu, const MenuEntryRow& entry);
  void ReadObservedFacts(TreeItemRecord& record) const;
  void InsertItemRecord(long item, TreeItemRecord record);
  bool LiesInItself(const TreeItemRecord& menu) const;

  IGuiXmlModel& m_model;
  INavigationCtrl& m_tree;
  long m_index;
  TreeModuleRecord& m_module;
};

}  // namespace frame
