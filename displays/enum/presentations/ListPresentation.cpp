/*
 * Shows the items in a list box that is made at the first Place, high enough for its items within
 * limits. Until then m_marked holds the mark and Fitted works out the height from a measured row;
 * afterwards the list box is asked for both. Selection and focus notifications go on to the
 * listener.
 */
#include "displays/enum/presentations/ListPresentation.h"

#include <algorithm>

#include "displays/enum/Resource.h"

namespace displays {
namespace {

constexpr int kMostVisibleRows = 5;
// The display puts the next field right below a tall one.
constexpr int kGapBelow = 2;

}  // namespace

ListPresentation::ListPresentation(const Site& site) : Presentation(site) {}

// A list that cannot be written is disabled and takes no tab stop. LBS_NOINTEGRALHEIGHT keeps the
// system from trimming the height that Fitted has worked out.
ui::CreateOptions ListPresentation::Options(dispbase::Span span) const {
  const DWORD access = m_site.writable ? WS_TABSTOP : WS_DISABLED;
  return {.className = L"ListBox",
          .style = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | access,
          .exStyle = WS_EX_CLIENTEDGE,
          .rect = {span.left, m_site.row.top, span.right, m_site.row.bottom},
          .id = IDC_LIST};
}

// Only the bottom changes. Three items of 16 with an edge of 2 give 3 * 16 + 2 * 2 = 52; no items
// still give one row, and nine give five rows and a need to scroll.
RECT ListPresentation::Fitted(const RECT& rect) const {
  const int rowHeight = m_list.Handle()
                            ? static_cast<int>(m_list.Send(LB_GETITEMHEIGHT))
                            : AskOnce(Options({rect.left, rect.right}), [](HWND list) {
                                return static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
                              });
  RECT fitted = rect;
  fitted.bottom =
      rect.top + std::clamp(Count(), 1, kMostVisibleRows) * rowHeight + 2 * GetSystemMetrics(SM_CYEDGE);
  return fitted;
}

void ListPresentation::Place(dispbase::Span span) {
  if (m_list.Handle()) return dispbase::PlaceInSpan(m_list.Handle(), span);
  ui::CreateOptions options = Options(span);
  options.rect = Fitted(options.rect);
  CreateChild(m_list, options);
  Fill(m_list, {0, LB_ADDSTRING, LB_SETITEMDATA});
  m_list.Send(LB_SETCURSEL, m_marked);
}

void ListPresentation::OnItemsChanged() {
  // Positions in the old items mean nothing in the new ones, so nothing is marked until the next
  // Show.
  m_marked = kNone;
  if (!m_list.Handle()) return;
  const RECT now = ui::RectInParent(m_list.Handle());
  const RECT rect = Fitted(now);
  // Count() already stands for the new items here, so the height can change, and with it Bottom.
  if (!EqualRect(&rect, &now)) ui::Move(m_list.Handle(), rect);
  Fill(m_list, {LB_RESETCONTENT, LB_ADDSTRING, LB_SETITEMDATA});
}

std::optional<long> ListPresentation::Chosen() const {
  return ValueAt(m_list.Handle() ? m_list.Send(LB_GETCURSEL) : m_marked);
}

bool ListPresentation::Show(std::optional<long> value) {
  const int index = IndexOf(value);
  if (m_list.Handle()) {
    m_list.Send(LB_SETCURSEL, index);
  } else {
    m_marked = index;
  }
  return index != kNone;
}

int ListPresentation::Bottom() const {
  // Before the list is made, the site's row gives the same top and height that Place will use, so
  // the answer holds afterwards too.
  const RECT rect = m_list.Handle() ? ui::RectInParent(m_list.Handle()) : Fitted(m_site.row);
  return rect.bottom + kGapBelow;
}

void ListPresentation::OnCommand(UINT code, HWND window) {
  if (window != m_list.Handle()) return;
  switch (code) {
    case LBN_SELCHANGE: m_site.listener.OnMarked(); break;
    case LBN_SETFOCUS: m_site.listener.OnFocusGained(window); break;
    case LBN_KILLFOCUS: m_site.listener.OnFocusLost(); break;
  }
}

}  // namespace displays
