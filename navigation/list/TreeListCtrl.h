// The tree of one module on its page: it keeps the items and the list view in step, answers mouse and keys,
// and reports to the frame.
//
// The frame may call back in from any report. A handle that names no item has no effect.
#pragma once

#include <functional>
#include <string>

#include "navigation/list/CommandQueue.h"
#include "navigation/list/ListView.h"
#include "navigation/tree/ItemTree.h"
#include "navigation/tree/SelectionRule.h"

namespace navigation {

class CTreeListCtrl {
 public:
  // Takes WM_SELCHANGED, WM_ITEMEXPANDED and WM_ITEMCOLLAPSED.
  using Reporter = std::function<void(MESSAGES message, ItemHandle item)>;

  CTreeListCtrl(com::ObjectRoot& control, std::wstring moduleId, bool expandsRoots, Reporter report);

  ListView& View() { return m_view; }
  const std::wstring& ModuleId() const { return m_moduleId; }
  void SetLanguage(std::wstring language) { m_language = std::move(language); }

  // kNoItem when the item's parent does not exist.
  ItemHandle AddItem(TreeListItem item);
  void SetText(ItemHandle item, int column, std::wstring text);
  void SetIcon(ItemHandle item, long icon);
  // `flag` is valid, displayValid or menuVisible.
  void SetFlag(ItemHandle item, bool TreeListItem::*flag, bool value);
  void ApplyMenuRows(ItemHandle menu, const VARIANT& report);
  void SetConditionalLabels(ItemHandle item, const VARIANT& table);
  void SelectLabel(ItemHandle item, const VARIANT& key);

  // Opens the menus above the item. For a hidden one, a neighbour is selected.
  void SelectItem(ItemHandle item, Direction direction);
  void ExpandPath(std::wstring_view text);
  // Reports the roots, and opens those with submenus if the module asks for that.
  void ExpandRoots();

  // The user's input; these are in TreeListInput.cpp.
  void OnItemKey(WPARAM key);
  // Unhandled unless the notice comes from this list view or its tooltip.
  // The notice is the lParam of WM_NOTIFY.
  ui::Result OnNotify(LPARAM notice);

 private:
  void Queue(Cursor cursor, std::function<void()> command);
  void QueueExpand(ItemHandle item, bool wholeSubtree = false);
  void QueueCollapse(ItemHandle item);
  void ExpandItem(ItemHandle item, bool wholeSubtree);
  void CollapseItem(ItemHandle item);
  void FollowVisibility(ItemHandle item);

  void ShowRows(RowRange rows);
  void NotifySubtree(ItemHandle item, MESSAGES message);
  void OpenWayTo(ItemHandle item);
  void SelectRowOf(ItemHandle item);
  ItemHandle SelectedItem() const { return m_tree.ItemInRow(m_view.SelectedRow()); }

  void OnItemChanged(const NMLISTVIEW& change);
  void OnItemClick(const NMITEMACTIVATE& click, bool isDouble);
  LRESULT OnCustomDraw(NMLVCUSTOMDRAW& draw);
  void GetTooltipText(NMTTDISPINFOW& info) const;

  com::ObjectRoot& m_control;
  std::wstring m_moduleId;
  bool m_expandsRoots;
  Reporter m_report;
  std::wstring m_language;
  ItemTree m_tree;
  ListView m_view;
  bool m_expandingPath = false;  // a path reports its selections itself
};

}  // namespace navigation
