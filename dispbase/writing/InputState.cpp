#include "dispbase/writing/InputState.h"

#include <utility>

namespace dispbase {

std::optional<IconState> InputState::Apply(IconState state, int channel) {
  std::optional<IconState> shown = state;
  switch (state) {
    // While the value is out of range, the error may be the device's and not the user's.
    case IconState::InputError: m_held = m_held || !m_outOfRange; break;
    case IconState::InputConfirmed: m_held = false; break;
    case IconState::InputModified: m_held = true; break;
    case IconState::Restore:
      m_held = false;
      shown = StateOnChannel(m_lastOfSdk, IconState::None, channel);
      break;
    default: shown = Remember(state, channel);
  }
  return shown && !m_held && m_outOfRange ? StateWhileOutOfRange(*shown) : shown;
}

std::optional<IconState> InputState::Remember(IconState state, int channel) {
  const IconState previous = std::exchange(m_lastOfSdk, state);
  return m_held ? std::nullopt : StateOnChannel(state, previous, channel);
}

bool InputState::SetOutOfRange(bool outOfRange) {
  return std::exchange(m_outOfRange, outOfRange) != outOfRange;
}

}  // namespace dispbase
