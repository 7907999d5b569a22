// What a status icon shows, and the rules for it that all controls share. The SDK may send any number.
#pragma once

#include <optional>

namespace dispbase {

enum class IconState : long {
  None = -1,
  Unknown = 0,
  Error = 1,
  Default = 2,
  Changed = 3,
  Information = 4,
  DynamicOffline = 5,
  Dynamic = 6,  // alternates with the next one while values arrive
  DynamicAlternate = 7,
  CommunicationFailed = 8,
  Warning = 9,
  Blank = 10,
  GreyLamp = 11,
  GreenLamp = 12,
  YellowLamp = 13,
  RedLamp = 14,
  InputError = 15,  // also a value that is out of range
  InputConfirmed = 16,
  InputModified = 17,
  Restore = 99,  // no picture: asks for the last state of the SDK
};

// Offline nothing is refreshed, so both dynamic states look the same; nothing when that is shown already.
std::optional<IconState> StateOnChannel(IconState state, IconState previous, int channel);

// What is shown while the value is out of range: only the graver states get through.
IconState StateWhileOutOfRange(IconState state);

}  // namespace dispbase
