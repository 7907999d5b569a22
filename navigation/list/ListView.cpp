#include "navigation/list/ListView.h"

#include "navigation/ImageLists.h"
#include "navigation/Resource.h"
#include "platform/ScopedValue.h"
#include "platform/ui/Drawing.h"

namespace navigation {
namespace {

constexpr UINT kSelectedAndFocused = LVIS_SELECTED | LVIS_FOCUSED;
constexpr int kLabelPadding = 4;

// The common controls only read the texts that they are given.
wchar_t* Lend(const std::wstring& text) { return const_cast<wchar_t*>(text.c_str()); }

LVITEMW ImagesOf(const TreeListItem& item, ExpandState state) {
  return {.mask = LVIF_IMAGE | LVIF_STATE,
          .iItem = item.row,
          .state = INDEXTOSTATEIMAGEMASK(static_cast<UINT>(state)),
          .stateMask = LVIS_STATEIMAGEMASK,
          .iImage = ImageOf(item.icon)};
}

}  // namespace

ExpandState ExpandStateOf(const TreeListItem& item) {
  if (!item.HasChildren()) return ExpandState::NoChildren;
  return item.collapsed ? ExpandState::Collapsed : ExpandState::Expanded;
}

bool ListView::Create(HWND parent) {
  // Several modules use one image list, so no list view may destroy it.
  constexpr DWORD kStyle = WS_CHILD | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL |
                           LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS;
  if (!Window::Create({.className = WC_LISTVIEWW, .parent = parent, .style = kStyle})) return false;
  m_stateImages = LoadOwnImageList(IDB_EXPAND_STATES);
  ListView_SetImageList(Handle(), m_stateImages.get(), LVSIL_STATE);
  // Nothing of it is seen before it is shown, and under Wine each row that a drawing list takes updates its
  // scroll bars and asks the server to invalidate it: a tree's rows would cost more than all the rest.
  Send(WM_SETREDRAW, FALSE);
  m_redraws = false;
  m_drawsOnceShown = true;
  return true;
}

void ListView::SetImages(HIMAGELIST images) { ListView_SetImageList(Handle(), images, LVSIL_SMALL); }

void ListView::AppendColumn(const std::wstring& head, int alignment, int width) {
  LVCOLUMNW column{.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM,
                   .fmt = alignment,
                   .cx = width,
                   .pszText = Lend(head),
                   .iSubItem = m_columns};
  ListView_InsertColumn(Handle(), m_columns++, &column);
}

void ListView::SetColumnHead(int column, const std::wstring& head) {
  // The alignment is given again, since Wine's header loses it with a new text.
  LVCOLUMNW change{.mask = LVCF_FMT};
  if (column >= m_columns || !ListView_GetColumn(Handle(), column, &change)) return;
  change.mask |= LVCF_TEXT;
  change.pszText = Lend(head);
  ListView_SetColumn(Handle(), column, &change);
}

void ListView::InsertRow(ItemHandle handle, const TreeListItem& item) {
  if (!item.HasRow()) return;
  const ScopedValue updating(m_updating, true);
  LVITEMW row = ImagesOf(item, ExpandStateOf(item));
  row.mask |= LVIF_TEXT | LVIF_INDENT | LVIF_PARAM;
  row.pszText = Lend(item.texts[TREE_COLUMN_ID_LABEL]);
  row.iIndent = item.level;
  row.lParam = handle;
  ListView_InsertItem(Handle(), &row);
  for (const int column : {TREE_COLUMN_ID_VALUE, TREE_COLUMN_ID_UNIT}) {
    if (!item.texts[column].empty()) ShowText(item, column);
  }
}

void ListView::ShowText(const TreeListItem& item, int column) {
  if (!item.HasRow() || column >= m_columns) return;
  const ScopedValue updating(m_updating, true);
  ListView_SetItemText(Handle(), item.row, column, Lend(item.texts[column]));
}

void ListView::ShowImages(const TreeListItem& item, ExpandState state) {
  if (!item.HasRow()) return;
  const ScopedValue updating(m_updating, true);
  LVITEMW row = ImagesOf(item, state);
  ListView_SetItem(Handle(), &row);
  // The image may be the same and only the style of the text new.
  ListView_RedrawItems(Handle(), item.row, item.row);
}

void ListView::DeleteRows(RowRange rows) {
  const ScopedValue updating(m_updating, true);
  for (int row = rows.first + rows.count - 1; row >= rows.first; --row) ListView_DeleteItem(Handle(), row);
}

int ListView::SelectedRow() const {
  return Handle() ? ListView_GetNextItem(Handle(), kNoRow, LVNI_SELECTED) : kNoRow;
}

bool ListView::IsSelectedAndFocused(int row) const {
  return ListView_GetItemState(Handle(), row, kSelectedAndFocused) == kSelectedAndFocused;
}

void ListView::SelectRow(int row) {
  ListView_SetItemState(Handle(), row, kSelectedAndFocused, kSelectedAndFocused);
  m_selectionToReveal = true;
  RevealSelection();
}

void ListView::SetRedraw(bool redraw) {
  m_suspended = !redraw;
  m_drawsOnceShown = false;
  m_redraws = redraw;
  Send(WM_SETREDRAW, redraw);
  RevealSelection();
}

void ListView::Show(bool show) {
  if (show && !m_suspended && std::exchange(m_drawsOnceShown, false)) SetRedraw(true);
  ui::Show(Handle(), show);
  RevealSelection();
}

// Waits until the list redraws again: before that its scroll range is out of date. And until it is shown with
// room for a row, as the frame fills its tree and opens the start path before the panes have their size.
void ListView::RevealSelection() {
  const RECT client = ui::ClientRect(Handle());
  const bool hasRoom = (ui::Style(Handle()) & WS_VISIBLE) && !IsRectEmpty(&client);
  if (!m_redraws || !hasRoom || !std::exchange(m_selectionToReveal, false)) return;
  if (const int row = SelectedRow(); row != kNoRow) ListView_EnsureVisible(Handle(), row, FALSE);
}

RECT ListView::PartOfRow(int row, int part) const {
  RECT rect{.left = part};
  Send(LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect));
  return rect;
}

POINT ListView::MousePosition() const {
  POINT point{};
  GetCursorPos(&point);
  ScreenToClient(Handle(), &point);
  return point;
}

int ListView::RowUnderMouse() const {
  LVHITTESTINFO hit{.pt = MousePosition()};
  return ListView_HitTest(Handle(), &hit);
}

bool ListView::LabelFits(int row, const std::wstring& label) const {
  const int width = ListView_GetStringWidth(Handle(), label.c_str());
  return PartOfRow(row, LVIR_LABEL).left + width + kLabelPadding <= ui::ClientRect(Handle()).right;
}

bool ListView::ShowWaitCursor() const {
  const RECT client = ui::ClientRect(Handle());
  if (!IsWindowVisible(Handle()) || !PtInRect(&client, MousePosition())) return false;
  SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  return true;
}

LRESULT ListView::PrepareRow(NMLVCUSTOMDRAW& draw, const TextStyle& style) {
  if (style.bold) SelectObject(draw.nmcd.hdc, BoldFont());
  if (style.color) draw.clrText = *style.color;
  const LRESULT answer = style.bold || style.color ? CDRF_NEWFONT | CDRF_NOTIFYPOSTPAINT : CDRF_DODEFAULT;
  const bool selected = ListView_GetItemState(Handle(), draw.nmcd.dwItemSpec, LVIS_SELECTED) != 0;
  return selected ? answer | CDRF_NOTIFYSUBITEMDRAW : answer;
}

// Only the label shows the selection. In a list with custom draw, Wine would mark value and unit as well.
LRESULT ListView::PrepareCell(NMLVCUSTOMDRAW& draw, const TextStyle& style) {
  if (draw.iSubItem != TREE_COLUMN_ID_LABEL) {
    draw.nmcd.uItemState &= ~CDIS_SELECTED;
    draw.clrText = style.color.value_or(ListView_GetTextColor(Handle()));
    draw.clrTextBk = ListView_GetTextBkColor(Handle());
  }
  if (style.bold) SelectObject(draw.nmcd.hdc, BoldFont());
  return style.bold ? CDRF_NEWFONT : CDRF_DODEFAULT;
}

HFONT ListView::BoldFont() {
  if (!m_boldFont) {
    LOGFONTW font = ui::IconTitleLogFont();
    GetObjectW(reinterpret_cast<HFONT>(Send(WM_GETFONT)), sizeof(font), &font);
    font.lfWeight = FW_BOLD;
    m_boldFont.reset(CreateFontIndirectW(&font));
  }
  return m_boldFont.get();
}

void ListView::CreateToolTip() {
  m_toolTip.Create({.className = TOOLTIPS_CLASSW, .parent = Handle(), .style = WS_POPUP | TTS_NOPREFIX});
  // The older size of the structure is the one that every version of the common controls takes.
  TTTOOLINFOW tool{.cbSize = offsetof(TTTOOLINFOW, lpReserved),
                   .uFlags = TTF_IDISHWND,
                   .hwnd = GetParent(Handle()),
                   .uId = reinterpret_cast<UINT_PTR>(Handle()),
                   .lpszText = LPSTR_TEXTCALLBACKW};
  m_toolTip.Send(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  m_toolTip.Send(TTM_ACTIVATE, TRUE);
}

// The whole list is one tool, so the tooltip would keep the text of the row on which the mouse came in.
void ListView::RestartToolTipOnNewRow() {
  const int row = RowUnderMouse();
  if (std::exchange(m_toolTipRow, row) == row) return;
  m_toolTip.Send(TTM_ACTIVATE, FALSE);
  m_toolTip.Send(TTM_ACTIVATE, TRUE);
}

ui::Result ListView::OnMessage(const ui::Message& message) {
  if (message.id == WM_LBUTTONDOWN) m_rowSelectedAtPress = SelectedRow();
  const bool isMouse = message.id >= WM_MOUSEFIRST && message.id <= WM_MOUSELAST;
  if (isMouse) RelayToToolTip(message);
  const bool maySelect =
      isMouse || message.id == WM_KEYDOWN || message.id == WM_CHAR || message.id == LVM_SETITEMSTATE;
  return maySelect ? ui::Result(DefaultWhileBusy(message)) : ui::kUnhandled;
}

// The tooltip could subclass the list to watch the mouse, but that slows down every message of every row.
void ListView::RelayToToolTip(const ui::Message& message) {
  // Made when the mouse first comes: a tooltip window costs more than all the tree's rows, and a tree whose
  // tab is never visited, or a user of the keys, never needs it.
  if (!m_toolTip.Handle()) CreateToolTip();
  if (message.id == WM_MOUSEMOVE) RestartToolTipOnNewRow();
  MSG event{Handle(), message.id, message.wParam, message.lParam, static_cast<DWORD>(GetMessageTime())};
  GetCursorPos(&event.pt);
  m_toolTip.Send(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&event));
}

}  // namespace navigation
