// A set of bits as a group of check boxes. Bits that no box shows are written as 0.
#pragma once

#include "displays/enum/buttons/ButtonGroup.h"

namespace displays {

class CheckBoxPresentation : public ButtonGroup {
 public:
  explicit CheckBoxPresentation(const Site& site) : ButtonGroup(site, BS_AUTOCHECKBOX) {}

  bool Show(std::optional<long> value) override;
  std::optional<long> Chosen() const override;
  bool IsOffered(long value, const std::vector<dispbase::EnumItem>& items) const override;

 private:
  void Step(int direction) override;
  // Whether the box of this item is checked for the value.
  bool Marks(int index, std::optional<long> value) const;
};

}  // namespace displays
