/*
 * Applies model updates, selections and expansions to the item tree and then repeats them in the
 * list view. The tree changes first and returns row ranges, which tell the view what to insert or
 * delete, so a range has to be used before the rows change again. Texts, icons and flags are
 * written at once, while expanding, collapsing and visibility changes go through Queue.
 */
#include "navigation/list/TreeListCtrl.h"

#include <algorithm>

#include "dispbase/text/LanguagePart.h"
#include "navigation/tree/MenuVisibility.h"
#include "navigation/tree/TreePath.h"
#include "platform/ScopedValue.h"

namespace navigation {
namespace {

constexpr int kMaxMenusOpenedForSelection = 9;

}  // namespace

CTreeListCtrl::CTreeListCtrl(com::ObjectRoot& control, std::wstring moduleId, bool expandsRoots,
                             Reporter report)
    : m_control(control),
      m_moduleId(std::move(moduleId)),
      m_expandsRoots(expandsRoots),
      m_report(std::move(report)) {
  m_view.KeepAliveDuringMessages(control);
}

ItemHandle CTreeListCtrl::AddItem(TreeListItem item) {
  const ItemHandle handle = m_tree.Add(std::move(item));
  if (handle == kNoItem) return kNoItem;
  const TreeListItem& added = m_tree[handle];
  if (added.IsRoot()) {
    m_view.InsertRow(handle, added);
  } else if (TreeListItem& menu = m_tree[added.parent]; menu.HasRow() && menu.children.size() == 1) {
    // Only the first child turns an item into a menu, so later children need no new images. The
    // child itself gets no row here.
    menu.icon = IconForExpansion(menu.icon, false);
    m_view.ShowImages(menu, ExpandState::Collapsed);
  }
  return handle;
}

void CTreeListCtrl::SetText(ItemHandle item, int column, std::wstring text) {
  if (!m_tree.Contains(item)) return;
  // The part is chosen by the language set at this moment; a later SetLanguage does not touch
  // stored texts.
  if (column == TREE_COLUMN_ID_UNIT) text = dispbase::SelectLanguagePart(text, m_language);
  m_tree[item].texts[column] = std::move(text);
  m_view.ShowText(m_tree[item], column);
}

void CTreeListCtrl::SetIcon(ItemHandle item, long icon) {
  if (!m_tree.Contains(item) || !m_tree[item].HasRow()) return;
  m_tree[item].icon = icon;
  m_view.ShowImages(m_tree[item], ExpandStateOf(m_tree[item]));
}

void CTreeListCtrl::SetFlag(ItemHandle item, bool TreeListItem::*flag, bool value) {
  if (!m_tree.Contains(item)) return;
  const bool wasVisible = m_tree[item].IsVisible();
  m_tree[item].*flag = value;
  // Rows change only if the three flags together give a new result: setting menuVisible while
  // valid is false queues nothing. The command reads the flags when it runs, so two opposite
  // changes before that leave the rows alone.
  if (m_tree[item].IsVisible() != wasVisible) Queue(Cursor::Unchanged, [=, this] { FollowVisibility(item); });
}

void CTreeListCtrl::ApplyMenuRows(ItemHandle menu, const VARIANT& report) {
  if (!m_tree.Contains(menu)) return;
  // An entry that the report does not decide on is absent from this list and keeps its flag.
  for (const auto& [entry, visible] : MenuVisibility(m_tree, menu, report)) {
    SetFlag(entry, &TreeListItem::menuVisible, visible);
  }
}

void CTreeListCtrl::SetConditionalLabels(ItemHandle item, const VARIANT& table) {
  if (m_tree.Contains(item)) m_tree[item].conditionalLabels = ReadConditionalLabels(table);
}

void CTreeListCtrl::SelectLabel(ItemHandle item, const VARIANT& key) {
  const std::optional<std::wstring> text = com::ToText(key);
  if (!text || !m_tree.Contains(item)) return;
  const ConditionalLabels& labels = m_tree[item].conditionalLabels;
  if (const auto found = labels.find(*text); found != labels.end()) {
    SetText(item, TREE_COLUMN_ID_LABEL, found->second);
  }
}

void CTreeListCtrl::SelectItem(ItemHandle item, Direction direction) {
  // A handle past the end means the last item: with 5 items, 12 becomes 4. In an empty tree the
  // result is negative, and the next check rejects it.
  item = std::min(item, m_tree.Size() - 1);
  if (!m_tree.Contains(item)) return;
  OpenWayTo(item);
  SelectRowOf(NearestShowable(m_tree, item, direction));
}

void CTreeListCtrl::OpenWayTo(ItemHandle item) {
  ItemHandle opened = kNoItem;
  for (int round = 0; round < kMaxMenusOpenedForSelection; ++round) {
    // Searching backward from an item in closed menus meets the innermost menu above it that has a
    // row. If menu 1 holds menu 2, which holds item 3, the rounds open 1, then 2, and then find 3
    // itself.
    const ItemHandle nearest = NextShowable(m_tree, item, Direction::Backward);
    // Opening the same menu again would only have the frame renew all its registrations.
    if (nearest == item || nearest == kNoItem || nearest == opened) return;
    QueueExpand(opened = nearest);
  }
}

void CTreeListCtrl::SelectRowOf(ItemHandle item) {
  if (item != kNoItem && m_tree[item].HasRow()) m_view.SelectRow(m_tree[item].row);
}

void CTreeListCtrl::ExpandPath(std::wstring_view text) {
  const TreePath path = ResolvePath(m_tree, text);
  // While this is set, OnItemChanged stays silent; otherwise selecting a row below would report
  // the same item a second time.
  const ScopedValue expanding(m_expandingPath, true);
  for (const ItemHandle item : path.items) {
    QueueExpand(item);
    // With a jump, the menus on the way are opened but neither reported nor selected: of items 0,
    // 4 and 9, only 9 is.
    if (path.jump && item != path.items.back()) continue;
    m_report(WM_SELCHANGED, item);
    SelectRowOf(item);
  }
}

void CTreeListCtrl::ExpandRoots() {
  // This is a copy because the frame may add items during a report, which could move the tree's
  // own vector.
  const std::vector<ItemHandle> roots = m_tree.Children(kNoItem);
  for (const ItemHandle root : roots) m_report(WM_ITEMEXPANDED, root);
  if (!m_expandsRoots) return;
  const auto isSubmenu = [this](ItemHandle entry) { return m_tree[entry].HasChildren(); };
  for (const ItemHandle root : roots) {
    if (m_tree[root].HasRow() && std::ranges::any_of(m_tree[root].children, isSubmenu)) QueueExpand(root);
  }
}

void CTreeListCtrl::Queue(Cursor cursor, std::function<void()> command) {
  // Commands capture plain handles, which stay good however long they wait, since items are never
  // removed.
  QueueTreeCommand({m_control.KeepAlive(), &m_view, cursor, std::move(command)});
}

void CTreeListCtrl::QueueExpand(ItemHandle item, bool wholeSubtree) {
  Queue(Cursor::Wait, [=, this] { ExpandItem(item, wholeSubtree); });
}

void CTreeListCtrl::QueueCollapse(ItemHandle item) {
  Queue(Cursor::Wait, [=, this] { CollapseItem(item); });
}

void CTreeListCtrl::ExpandItem(ItemHandle item, bool wholeSubtree) {
  // The ranges must be applied from the top down, because the numbers of each one already count
  // the rows of those before it.
  for (const RowRange rows : m_tree.Expand(item, wholeSubtree)) ShowRows(rows);
  m_view.ShowImages(m_tree[item], ExpandStateOf(m_tree[item]));
  NotifySubtree(item, WM_ITEMEXPANDED);
  for (const ItemHandle inner : m_tree.Descendants(item)) {
    if (!m_tree[inner].collapsed) NotifySubtree(inner, WM_ITEMEXPANDED);
  }
}

void CTreeListCtrl::CollapseItem(ItemHandle item) {
  // The selection moves to the menu while the selected row still exists; the rows below the menu
  // are deleted next.
  if (m_tree.IsInside(SelectedItem(), item)) SelectItem(item, Direction::Forward);
  NotifySubtree(item, WM_ITEMCOLLAPSED);
  m_view.DeleteRows(m_tree.Collapse(item));
  m_view.ShowImages(m_tree[item], ExpandStateOf(m_tree[item]));
}

void CTreeListCtrl::FollowVisibility(ItemHandle item) {
  // Read before the rows go, since afterwards the same row number may belong to another item.
  const ItemHandle selected = SelectedItem();
  m_view.DeleteRows(m_tree.RemoveRowsIfHidden(item));
  if (selected != kNoItem && !m_tree[selected].HasRow()) return SelectItem(selected, Direction::Backward);

  const RowRange added = m_tree.AddRowsIfVisible(item);
  ShowRows(added);
  if (added.count == 0 || m_tree[item].IsRoot()) return;
  // The frame learns the entries of the menu anew.
  const ItemHandle menu = m_tree[item].parent;
  NotifySubtree(menu, WM_ITEMCOLLAPSED);
  NotifySubtree(menu, WM_ITEMEXPANDED);
}

void CTreeListCtrl::ShowRows(RowRange rows) {
  for (int row = rows.first; row < rows.first + rows.count; ++row) {
    const ItemHandle item = m_tree.ItemInRow(row);
    m_view.InsertRow(item, m_tree[item]);
  }
}

// Hidden entries are reported too: the frame must observe them to learn when they come back.
void CTreeListCtrl::NotifySubtree(ItemHandle item, MESSAGES message) {
  const auto isOpen = [](const TreeListItem& menu) { return !menu.collapsed; };
  // The walk starts at the children, so the item is neither reported nor tested for being open.
  // The list is complete before the first report, so items added by a callback do not disturb it.
  for (const ItemHandle entry : m_tree.Descendants(item, isOpen)) m_report(message, entry);
}

}  // namespace navigation
