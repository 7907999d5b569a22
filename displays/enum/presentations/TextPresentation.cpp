#include "displays/enum/presentations/TextPresentation.h"

#include "displays/enum/Resource.h"

namespace displays {

TextPresentation::TextPresentation(const Site& site) : Presentation(site) {
  RECT rect = site.row;
  OffsetRect(&rect, 0, -1);
  CreateChild(m_text, {.className = L"Static",
                       .style = SS_LEFTNOWORDWRAP | SS_CENTERIMAGE | SS_NOPREFIX,
                       .exStyle = WS_EX_STATICEDGE,
                       .rect = rect,
                       .id = IDC_READONLY});
}

bool TextPresentation::Show(std::optional<long> value) {
  const int index = IndexOf(value);
  SetWindowTextW(m_text.Handle(), index == kNone ? L"" : Items()[index].text.c_str());
  return index != kNone;
}

}  // namespace displays
