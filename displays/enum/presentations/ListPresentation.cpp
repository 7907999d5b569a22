#include "displays/enum/presentations/ListPresentation.h"

#include <algorithm>

#include "displays/enum/Resource.h"

namespace displays {
namespace {

constexpr int kMostVisibleRows = 5;
// The display puts the next field right below a tall one.
constexpr int kGapBelow = 2;

}  // namespace

ListPresentation::ListPresentation(const Site& site) : Presentation(site) {
  const DWORD access = site.writable ? WS_TABSTOP : WS_DISABLED;
  CreateChild(m_list, {.className = L"ListBox",
                       .style = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | access,
                       .exStyle = WS_EX_CLIENTEDGE,
                       .rect = site.row,
                       .id = IDC_LIST});
}

void ListPresentation::OnItemsChanged() {
  // Sized for its items before it gets them, so that its scroll bar does not come and go while it fills.
  const int rowHeight = static_cast<int>(m_list.Send(LB_GETITEMHEIGHT));
  const RECT now = ui::RectInParent(m_list.Handle());
  RECT rect = now;
  rect.bottom =
      rect.top + std::clamp(Count(), 1, kMostVisibleRows) * rowHeight + 2 * GetSystemMetrics(SM_CYEDGE);
  if (!EqualRect(&rect, &now)) ui::Move(m_list.Handle(), rect);
  Fill(m_list, {LB_RESETCONTENT, LB_ADDSTRING, LB_SETITEMDATA});
}

bool ListPresentation::Show(std::optional<long> value) {
  const int index = IndexOf(value);
  m_list.Send(LB_SETCURSEL, index);
  return index != kNone;
}

int ListPresentation::Bottom() const { return ui::RectInParent(m_list.Handle()).bottom + kGapBelow; }

void ListPresentation::OnCommand(UINT code, HWND window) {
  if (window != m_list.Handle()) return;
  switch (code) {
    case LBN_SELCHANGE: m_site.listener.OnMarked(); break;
    case LBN_SETFOCUS: m_site.listener.OnFocusGained(window); break;
    case LBN_KILLFOCUS: m_site.listener.OnFocusLost(); break;
  }
}

}  // namespace displays
