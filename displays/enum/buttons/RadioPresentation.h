// An enumeration as a group of radio buttons.
#pragma once

#include "displays/enum/buttons/ButtonGroup.h"

namespace displays {

// Once the buttons are made, the checked one is the answer; before that, the value that Show kept
// is looked up, and it gives nothing when no item matches.
class RadioPresentation : public ButtonGroup {
 public:
  explicit RadioPresentation(const Site& site) : ButtonGroup(site, BS_AUTORADIOBUTTON) {}

  bool Show(std::optional<long> value) override;
  std::optional<long> Chosen() const override { return ValueAt(AreMade() ? Checked() : IndexOf(Kept())); }

 private:
  void OnClick(int index) override;
  void Step(int direction) override;

  int Checked() const;
  void CheckOnly(int checked);
};

}  // namespace displays
