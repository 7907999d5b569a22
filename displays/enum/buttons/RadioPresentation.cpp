#include "displays/enum/buttons/RadioPresentation.h"

#include <algorithm>

namespace displays {

bool RadioPresentation::Show(std::optional<long> value) {
  const int index = IndexOf(value);
  if (AreMade()) {
    CheckOnly(index);
  } else {
    Keep(value);
  }
  return index != kNone;
}

void RadioPresentation::OnClick(int index) {
  // Wine does not move the mark among buttons that want all keys.
  CheckOnly(index);
  ButtonGroup::OnClick(index);
}

void RadioPresentation::Step(int direction) {
  const int index = Neighbour(Checked(), direction);
  CheckOnly(index);
  SetFocus(ButtonAt(index).Handle());
  m_site.listener.OnMarked();
}

int RadioPresentation::Checked() const {
  for (int index = 0; index < Count(); ++index) {
    if (ButtonAt(index).IsChecked()) return index;
  }
  return kNone;
}

void RadioPresentation::CheckOnly(int checked) {
  for (int index = 0; index < Count(); ++index) {
    ButtonAt(index).SetChecked(index == checked);
    // The system gives the tab stop to the checked button, also to a disabled one, and else to none.
    const bool isTabStop = m_site.writable && index == std::max(checked, 0);
    ui::ModifyStyle(ButtonAt(index).Handle(), WS_TABSTOP, isTabStop ? WS_TABSTOP : 0);
  }
}

}  // namespace displays
