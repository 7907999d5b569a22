#include "dispbase/windows/LinkLabelBinding.h"

namespace dispbase {

void CLinkLabelBinding::Bind(HWND item, HFONT font) {
  if (!Subclass(item)) return;
  m_rect = ui::RectInParent(item);
  // Until it is a link. The templates of the fields give it this style already, which spares a change of
  // style for each label and unit.
  ui::ModifyStyle(item, 0, WS_DISABLED);
  // The dialog is not shown yet, so it is painted later anyway.
  Adopt(ui::Text(item), font);
  m_extent.reset();
}

void CLinkLabelBinding::Change(const std::wstring& text, HFONT font) {
  if (text == Text() && font == Font()) return;
  m_extent.reset();
  Show(text, font);
  // While the field is being built, its text changes more than once and nobody sees it.
  if (m_placed) Fit();
}

SIZE CLinkLabelBinding::GetTextExtent() {
  if (!m_extent) m_extent = m_meter->Measure(Text(), Font());
  return *m_extent;
}

void CLinkLabelBinding::MoveTo(int left) {
  if (std::exchange(m_placed, true) && left == m_rect.left) return;
  m_rect.left = left;
  Fit();
}

void CLinkLabelBinding::Fit() {
  const SIZE extent = GetTextExtent();
  ui::Move(Handle(), ui::RectAt(m_rect.left, m_rect.top, extent.cx, extent.cy));
}

}  // namespace dispbase
