#include "dispbase/control/IconState.h"

#include "dispbase/observer/QVStatus.h"

namespace dispbase {
namespace {

bool IsDynamic(IconState state) {
  return state == IconState::Dynamic || state == IconState::DynamicAlternate;
}

}  // namespace

std::optional<IconState> StateOnChannel(IconState state, IconState previous, int channel) {
  if (channel != kOfflineChannel || !IsDynamic(state)) return state;
  return IsDynamic(previous) ? std::nullopt : std::optional(IconState::DynamicOffline);
}

IconState StateWhileOutOfRange(IconState state) {
  using enum IconState;
  if (state == Error || state == CommunicationFailed || state == Warning) return state;
  const bool known = (Unknown <= state && state <= InputModified) || state == Restore;
  return known ? InputError : RedLamp;
}

}  // namespace dispbase
