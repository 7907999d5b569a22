/*
 * Answers tooltip requests by loading the string whose resource ID equals the button's command ID
 * into a buffer it owns.
 */
#include "bars/menubar/ButtonTooltips.h"

namespace menubar {

bool ButtonTooltips::Answer(NMHDR& notice) {
  if (notice.code != TTN_GETDISPINFOW) return false;
  if (!m_module || notice.idFrom == 0) return true;
  auto& request = reinterpret_cast<NMTTDISPINFOW&>(notice);
  m_text = ui::ResourceString(m_module, static_cast<UINT>(notice.idFrom));
  request.lpszText = m_text.data();
  return true;
}

}  // namespace menubar
