// Which state the icon of a static field shows.
#pragma once

#include "dispbase/control/IconState.h"
#include "platform/com/Variant.h"

namespace staticdisplay {

using dispbase::IconState;

class StateRule {
 public:
  struct Situation {
    bool inHeader = false;
    int channel = 0;
    bool outOfRange = false;
    bool communicationFailed = false;
  };

  // Nothing when the icon is to stay as it is.
  std::optional<IconState> Apply(IconState state, const Situation& situation);

 private:
  IconState m_remembered = IconState::Unknown;
};

// The value of an LED field chooses its colour.
IconState LampOfValue(const VARIANT& value);
// Or the handling of its variable does.
IconState LampOfHandling(const VARIANT& handling);
// Green for zero and for an empty text.
IconState LampOfStatusVariable(const VARIANT& value);

// For the SDK's last communication status.
bool IsCommunicationFailure(const VARIANT& status);

}  // namespace staticdisplay
