#include "displays/enum/buttons/CheckBoxPresentation.h"

namespace displays {

bool CheckBoxPresentation::Show(std::optional<long> value) {
  for (int index = 0; index < Count(); ++index) {
    const long bits = Items()[index].value;
    ButtonAt(index).SetChecked(value && (*value & bits) == bits);
  }
  return true;
}

std::optional<long> CheckBoxPresentation::Chosen() const {
  long bits = 0;
  for (int index = 0; index < Count(); ++index) {
    if (ButtonAt(index).IsChecked()) bits |= Items()[index].value;
  }
  return bits;
}

bool CheckBoxPresentation::IsOffered(long value, const std::vector<dispbase::EnumItem>& items) const {
  for (const dispbase::EnumItem& item : items) value &= ~item.value;
  return value == 0;
}

void CheckBoxPresentation::Step(int direction) {
  SetFocus(ButtonAt(Neighbour(IndexOfWindow(GetFocus()), direction)).Handle());
}

}  // namespace displays
