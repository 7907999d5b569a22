// What a tree list does with mouse, keys and the other notices of its list view.
#include "navigation/ImageLists.h"
#include "navigation/list/TreeListCtrl.h"

namespace navigation {
namespace {

// The notices that a tree list reads are aligned; only the header of any notice is read before its kind is
// known.
template <class Notice>
Notice& As(LPARAM notice) {
  return *reinterpret_cast<Notice*>(notice);
}

}  // namespace

ui::Result CTreeListCtrl::OnNotify(LPARAM lParam) {
  const NMHDR notice = ui::NoticeHeader(lParam);
  const bool fromToolTip = m_view.ToolTip() && notice.hwndFrom == m_view.ToolTip();
  if (notice.hwndFrom != m_view.Handle() && !fromToolTip) return ui::kUnhandled;
  if (fromToolTip) {
    if (notice.code == TTN_GETDISPINFOW) GetTooltipText(As<NMTTDISPINFOW>(lParam));
    return 0;
  }
  switch (notice.code) {
    case NM_CUSTOMDRAW: return OnCustomDraw(As<NMLVCUSTOMDRAW>(lParam));
    case LVN_ITEMCHANGED: OnItemChanged(As<NMLISTVIEW>(lParam)); break;
    case NM_CLICK:
    case NM_DBLCLK: OnItemClick(As<NMITEMACTIVATE>(lParam), notice.code == NM_DBLCLK); break;
    case NM_RETURN: OnItemKey(VK_RETURN); break;  // the one key that the frame does not hand over
  }
  return 0;
}

void CTreeListCtrl::OnItemKey(WPARAM key) {
  const ItemHandle item = SelectedItem();
  if (item == kNoItem) return;
  const TreeListItem& record = m_tree[item];
  if (record.collapsed) {
    switch (key) {
      case VK_RETURN:
      case VK_ADD:
      case VK_RIGHT: return QueueExpand(item);
      case VK_MULTIPLY: return QueueExpand(item, true);
      case VK_LEFT: return SelectRowOf(record.parent);
    }
  } else if (key == VK_SUBTRACT || key == VK_LEFT) {
    QueueCollapse(item);
  } else if (key == VK_RIGHT && record.HasChildren()) {
    SelectRowOf(m_tree.ItemInRow(record.row + 1));
  }
}

void CTreeListCtrl::OnItemChanged(const NMLISTVIEW& change) {
  if (m_view.IsUpdating() || m_expandingPath) return;
  // Versions of the list view differ in which of the unchanged state bits a notice repeats.
  const UINT gained = change.uNewState & ~change.uOldState;
  if (!(gained & (LVIS_SELECTED | LVIS_FOCUSED)) || !m_view.IsSelectedAndFocused(change.iItem)) return;
  if (const ItemHandle item = m_tree.ItemInRow(change.iItem); item != kNoItem) m_report(WM_SELCHANGED, item);
}

void CTreeListCtrl::OnItemClick(const NMITEMACTIVATE& click, bool isDouble) {
  const ItemHandle item = m_tree.ItemInRow(click.iItem);
  if (item == kNoItem) return;
  const int iconLeft = m_view.PartOfRow(click.iItem, LVIR_ICON).left;
  // The list has no change to tell of, but another tab or a module may have taken the display area since.
  if (m_view.TakeRowSelectedAtPress() == click.iItem) m_report(WM_SELCHANGED, item);
  if (!m_tree[item].HasChildren()) return;
  const int x = click.ptAction.x;
  if (x <= iconLeft - kImageSize || (x >= iconLeft && !isDouble)) return;
  m_tree[item].collapsed ? QueueExpand(item) : QueueCollapse(item);
}

LRESULT CTreeListCtrl::OnCustomDraw(NMLVCUSTOMDRAW& draw) {
  const DWORD stage = draw.nmcd.dwDrawStage;
  if (stage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  if ((stage & ~CDDS_SUBITEM) != CDDS_ITEMPREPAINT) return CDRF_DODEFAULT;
  const ItemHandle item = m_tree.ItemInRow(static_cast<int>(draw.nmcd.dwItemSpec));
  if (item == kNoItem) return CDRF_DODEFAULT;
  const TextStyle style = TextStyleOf(m_tree[item].icon);
  return stage & CDDS_SUBITEM ? m_view.PrepareCell(draw, style) : m_view.PrepareRow(draw, style);
}

void CTreeListCtrl::GetTooltipText(NMTTDISPINFOW& info) const {
  info.lpszText = info.szText;
  info.szText[0] = L'\0';
  const int row = m_view.RowUnderMouse();
  const ItemHandle item = m_tree.ItemInRow(row);
  if (item == kNoItem) return;
  const std::wstring& label = m_tree[item].texts[TREE_COLUMN_ID_LABEL];
  if (!m_view.LabelFits(row, label)) lstrcpynW(info.szText, label.c_str(), std::size(info.szText));
}

}  // namespace navigation
