// The state rule of a control that takes input. What the user has typed or chosen is "held" until it is
// confirmed or cancelled, and for that time the icon speaks of the input and not of the device.
#pragma once

#include <optional>

#include "dispbase/control/IconState.h"

namespace dispbase {

class InputState {
 public:
  // Takes a state of the SDK or of the input. Gives what the icon is to show; nothing when it stays.
  std::optional<IconState> Apply(IconState state, int channel);
  // For a value of the device that is outside its ranges or no item. True when that has changed.
  bool SetOutOfRange(bool outOfRange);

  bool IsHeld() const { return m_held; }
  IconState LastOfSdk() const { return m_lastOfSdk; }

 private:
  std::optional<IconState> Remember(IconState state, int channel);

  IconState m_lastOfSdk = IconState::Unknown;
  bool m_held = false;
  bool m_outOfRange = false;
};

}  // namespace dispbase
