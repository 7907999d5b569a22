/*
 * Shows the text of the item that the value stands for in a read-only window made by the
 * constructor, and empties it when no item matches.
 */
#include "displays/enum/presentations/TextPresentation.h"

#include "dispbase/windows/StaticItem.h"
#include "dispbase/writing/ValueWindow.h"

namespace displays {

TextPresentation::TextPresentation(const Site& site) : Presentation(site) {
  dispbase::CreateReadOnlyValue(m_text, site.dialog, site.font);
}

bool TextPresentation::Show(std::optional<long> value) {
  const int index = IndexOf(value);
  dispbase::SetTextWithLiteralAmpersands(m_text.Handle(), index == kNone ? L"" : Items()[index].text);
  return index != kNone;
}

}  // namespace displays
