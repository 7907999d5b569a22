#include "displays/enum/buttons/CheckBoxPresentation.h"

namespace displays {

bool CheckBoxPresentation::Marks(int index, std::optional<long> value) const {
  const auto bits = BitsOf(Items()[index]);
  return value && bits && (*value & *bits) == *bits;
}

bool CheckBoxPresentation::Show(std::optional<long> value) {
  m_shown = value;
  if (!AreMade()) Keep(value);
  for (int index = 0; AreMade() && index < Count(); ++index) ButtonAt(index).SetChecked(Marks(index, value));
  return true;
}

// A box that the user has not changed changes nothing, so that Enter alone writes the device's own value,
// also one that came during the selection. A checked box sets all the bits of its item, and one that stays
// checked does so after those that were cleared, since items may share bits: it keeps those of its bits that
// the device still has when one that shares them is cleared.
std::optional<long> CheckBoxPresentation::Chosen() const {
  long cleared = 0, set = 0, kept = 0;
  for (int index = 0; index < Count(); ++index) {
    const bool shown = Marks(index, m_shown);
    const bool checked = AreMade() ? ButtonAt(index).IsChecked() : shown;
    const long bits = BitsOf(Items()[index]).value_or(0);
    if (checked != shown) {
      (checked ? set : cleared) |= bits;
    } else if (checked) {
      kept |= bits;
    }
  }
  const long unchanged = Unchanged();
  return (unchanged & ~cleared) | set | (kept & cleared & unchanged);
}

bool CheckBoxPresentation::IsOffered(long value, const std::vector<dispbase::EnumItem>& items) const {
  long changed = value ^ Unchanged();
  for (const dispbase::EnumItem& item : items) changed &= ~BitsOf(item).value_or(0);
  return changed == 0;
}

void CheckBoxPresentation::Step(int direction) {
  SetFocus(ButtonAt(Neighbour(IndexOfWindow(GetFocus()), direction)).Handle());
}

}  // namespace displays
