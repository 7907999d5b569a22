#include "displays/enum/buttons/ButtonGroup.h"

#include <algorithm>

namespace displays {

RECT ButtonGroup::Row(int index) const {
  RECT row = m_firstRow;
  OffsetRect(&row, 0, index * ui::Height(row));
  return row;
}

// The buttons that there are stay, so that the focus survives a change of the items or the language.
void ButtonGroup::OnItemsChanged() {
  if (!m_made) return;
  const int kept = std::min(static_cast<int>(m_buttons.size()), Count());
  for (int index = 0; index < kept; ++index) ButtonAt(index).SetText(Items()[index].text);
  for (int index = static_cast<int>(m_buttons.size()); index < Count(); ++index) {
    const DWORD kind = index == 0 ? m_kind | WS_GROUP : m_kind;
    m_buttons.push_back(std::make_unique<CDtmRadioCtrlT>(m_site.dialog, Row(index), kind, m_site.font,
                                                         !m_site.writable, Items()[index].text));
  }
  while (m_buttons.size() > Items().size()) {
    // Out of the list first: the end of a focused window comes back in as a message.
    const auto surplus = std::move(m_buttons.back());
    m_buttons.pop_back();
  }
}

void ButtonGroup::Place(dispbase::Span span) {
  const bool first = !std::exchange(m_made, true);
  if (!first && span == dispbase::Span{m_firstRow.left, m_firstRow.right}) return;
  m_firstRow.left = span.left;
  m_firstRow.right = span.right;
  if (!first) {
    for (int index = 0; index < Count(); ++index) ButtonAt(index).Place(Row(index));
    return;
  }
  OnItemsChanged();
  if (m_kept) Show(*m_kept);
}

int ButtonGroup::Bottom() const { return Row(std::max(Count(), 1)).top; }

int ButtonGroup::IndexOfWindow(HWND window) const {
  for (int index = 0; index < std::ssize(m_buttons); ++index) {
    if (ButtonAt(index).Handle() == window) return index;
  }
  return kNone;
}

int ButtonGroup::Neighbour(int index, int direction) const {
  return std::clamp(index + direction, 0, Count() - 1);
}

void ButtonGroup::OnCommand(UINT code, HWND window) {
  const int index = IndexOfWindow(window);
  if (index == kNone) return;
  if (code == BN_SETFOCUS) m_site.listener.OnFocusGained(window);
  // An unchecked radio button also says "clicked" when it merely gets the focus.
  if (code == BN_CLICKED && !ButtonAt(index).IsGainingFocus()) OnClick(index);
}

bool ButtonGroup::OnChar(wchar_t character) {
  const bool up = character == VK_LEFT || character == VK_UP;
  const bool down = character == VK_RIGHT || character == VK_DOWN;
  if (!(up || down) || !m_site.writable || Items().empty() || !m_made) return false;
  Step(up ? -1 : 1);
  return true;
}

}  // namespace displays
