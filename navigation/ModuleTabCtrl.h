// The tab control with one tab for each module. It owns their tree lists, shows the current one as its
// page, and passes their reports on to the frame under their module's index.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "navigation/ModuleLayout.h"
#include "navigation/list/TreeListCtrl.h"

namespace navigation {

inline constexpr long kNoModule = -1;

struct ModuleTab {
  std::wstring moduleId;
  std::wstring label;
  std::wstring iconPath;
  std::wstring language;
  HIMAGELIST treeImages;
  ModuleLayout layout;
};

class CModuleTabCtrl : public LingeringWindow {
 public:
  explicit CModuleTabCtrl(com::ObjectRoot& control);

  void SetCommandWindow(HWND window) { m_commandWindow = window; }
  bool HasCommandWindow() const { return m_commandWindow != nullptr; }

  // The index of the new module. Throws when its tree list cannot be created.
  long AddModule(const ModuleTab& tab);
  bool SetTabText(long module, std::wstring text);

  // Null for an index that names no module.
  CTreeListCtrl* Tree(long module) const;
  // The first with that ID, or kNoModule.
  long FindModule(std::wstring_view moduleId) const;
  long CurrentModule() const { return m_current; }
  CTreeListCtrl* CurrentTree() const { return Tree(m_current); }

  void SelectModule(long module);
  // Fits the current tree list into the room above the tabs.
  void PlacePage();

 protected:
  ui::Result OnMessage(const ui::Message& message) override;

 private:
  long ModuleCount() const { return static_cast<long>(m_trees.size()); }
  void InsertTab(long module, std::wstring label, const std::wstring& iconPath);
  void Report(long module, MESSAGES message, ItemHandle item) const;
  ui::Result OnNotify(LPARAM notice);

  com::ObjectRoot& m_control;
  ui::ImageList m_tabImages;
  ui::Font m_font;
  std::vector<std::unique_ptr<CTreeListCtrl>> m_trees;
  long m_current = kNoModule;
  HWND m_commandWindow = nullptr;
};

}  // namespace navigation
