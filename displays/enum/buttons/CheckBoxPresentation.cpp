#include "displays/enum/buttons/CheckBoxPresentation.h"

namespace displays {

bool CheckBoxPresentation::Marks(int index, std::optional<long> value) const {
  const long bits = Items()[index].value;
  return value && (*value & bits) == bits;
}

bool CheckBoxPresentation::Show(std::optional<long> value) {
  if (!AreMade()) Keep(value);
  for (int index = 0; AreMade() && index < Count(); ++index) ButtonAt(index).SetChecked(Marks(index, value));
  return true;
}

std::optional<long> CheckBoxPresentation::Chosen() const {
  long bits = 0;
  for (int index = 0; index < Count(); ++index) {
    if (AreMade() ? ButtonAt(index).IsChecked() : Marks(index, Kept())) bits |= Items()[index].value;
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
