#include "displays/enum/buttons/CheckBoxPresentation.h"

namespace displays {

bool CheckBoxPresentation::Marks(int index, std::optional<long> value) const {
  const long bits = Items()[index].value;
  return value && (*value & bits) == bits;
}

bool CheckBoxPresentation::Show(std::optional<long> value) {
  m_shown = value;
  if (!AreMade()) Keep(value);
  for (int index = 0; AreMade() && index < Count(); ++index) ButtonAt(index).SetChecked(Marks(index, value));
  return true;
}

// A box that was left unchecked as it was shown changes nothing, so that Enter alone writes the device's own
// value. A checked box sets all the bits of its item, and it does so after those that were cleared, since
// items may share bits: a box that stays checked keeps its bits when one that shares them is cleared.
std::optional<long> CheckBoxPresentation::Chosen() const {
  long cleared = 0, set = 0;
  for (int index = 0; index < Count(); ++index) {
    const bool shown = Marks(index, m_shown);
    const bool checked = AreMade() ? ButtonAt(index).IsChecked() : shown;
    if (checked) {
      set |= Items()[index].value;
    } else if (shown) {
      cleared |= Items()[index].value;
    }
  }
  return (m_shown.value_or(0) & ~cleared) | set;
}

bool CheckBoxPresentation::IsOffered(long value, const std::vector<dispbase::EnumItem>& items) const {
  long changed = value ^ m_shown.value_or(0);
  for (const dispbase::EnumItem& item : items) changed &= ~item.value;
  return changed == 0;
}

void CheckBoxPresentation::Step(int direction) {
  SetFocus(ButtonAt(Neighbour(IndexOfWindow(GetFocus()), direction)).Handle());
}

}  // namespace displays
