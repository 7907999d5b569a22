// The label or the unit of a field: a link label that measures its text and is just as large, so that only
// the text answers the mouse.
#pragma once

#include <memory>

#include "dispbase/windows/LinkLabelWindow.h"
#include "dispbase/windows/SharedInThread.h"
#include "dispbase/windows/TextMeter.h"

namespace dispbase {

class CLinkLabelBinding : public CLinkLabelWindow {
 public:
  // Takes over a static item, with its text, as plain text. The font stays the caller's.
  void Bind(HWND item, HFONT font);
  void SetText(const std::wstring& text) { Change(text, Font()); }
  void SetFont(HFONT font) { Change(Text(), font); }

  SIZE GetTextExtent();
  // Of the item in the dialog's template.
  int Bottom() const { return m_rect.bottom; }
  void MoveTo(int left);

 private:
  void Change(const std::wstring& text, HFONT font);
  void Fit();

  std::shared_ptr<TextMeter> m_meter = SharedInThread<TextMeter>();
  std::optional<SIZE> m_extent;
  RECT m_rect{};
  bool m_placed = false;
};

}  // namespace dispbase
