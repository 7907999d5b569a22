// A set of bits as a group of check boxes. A write changes only the bits of the boxes that the user has
// changed: every other bit, such as one of an item that the device has withdrawn, or one that the device has
// changed during the selection, is the device's latest.
#pragma once

#include "displays/enum/buttons/ButtonGroup.h"

namespace displays {

class CheckBoxPresentation : public ButtonGroup {
 public:
  explicit CheckBoxPresentation(const Site& site) : ButtonGroup(site, BS_AUTOCHECKBOX) {}

  bool Show(std::optional<long> value) override;
  void SetDeviceValue(std::optional<long> value) override { m_device = value; }
  std::optional<long> Chosen() const override;
  // Whether each bit that the value changes belongs to one of these items.
  bool IsOffered(long value, const std::vector<dispbase::EnumItem>& items) const override;

 private:
  void Step(int direction) override;
  // Whether the box of this item is checked for the value.
  bool Marks(int index, std::optional<long> value) const;
  // What the boxes that the user has not changed stand for: the device's latest value, or, when that says
  // nothing, what the boxes show.
  long Unchanged() const { return m_device ? *m_device : m_shown.value_or(0); }

  std::optional<long> m_shown;   // the device's value that the boxes were last set to
  std::optional<long> m_device;  // the latest that the device has reported
};

}  // namespace displays
