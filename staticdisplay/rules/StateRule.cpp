/*
 * Decides which picture a static field's icon shows. Apply filters a requested state by the
 * field's situation and remembers the last lasting one for a later Restore, while the free
 * functions translate raw SDK values into lamps or a failure flag.
 */
#include "staticdisplay/rules/StateRule.h"

#include "interfaces/DisplayBase.h"

namespace staticdisplay {

using enum dispbase::IconState;

std::optional<IconState> StateRule::Apply(IconState state, const Situation& situation) {
  // The range test relies on the lamp states being adjacent in IconState. A refused state returns
  // before m_remembered is touched.
  const bool fitsHeader = state == Unknown || (GreenLamp <= state && state <= RedLamp) || state == Restore;
  if (situation.inHeader && !fitsHeader) return std::nullopt;

  // A restored state replaces another picture, so it never counts as shown already.
  const IconState previous = state == Restore ? None : m_remembered;
  if (state == Restore) {
    state = m_remembered;
  } else if (state < InputError || state > InputModified) {
    // The states from InputError to InputModified are passing ones and are not remembered, so
    // GreenLamp, InputError, Restore leads back to GreenLamp.
    m_remembered = state;
  }
  const auto shown = StateOnChannel(state, previous, situation.channel);
  if (!shown) return std::nullopt;
  // A failed communication outranks a value out of range, but neither brings up a picture that the
  // channel rule has refused.
  if (situation.communicationFailed) return CommunicationFailed;
  return situation.outOfRange ? StateWhileOutOfRange(*shown) : *shown;
}

IconState LampOfValue(const VARIANT& value) {
  static constexpr IconState kLamps[] = {GreyLamp, GreenLamp, YellowLamp, RedLamp};
  const auto number = com::ToLong(value);
  // 0 to 3 pick grey, green, yellow and red; 4, -1 or a value that is no number gives Blank.
  return number && *number >= 0 && *number < std::ssize(kLamps) ? kLamps[*number] : Blank;
}

IconState LampOfHandling(const VARIANT& handling) {
  const long bits = com::ToLong(handling).value_or(0);
  if (bits & HANDLING_READ) return bits & HANDLING_WRITE ? YellowLamp : RedLamp;
  return bits & HANDLING_WRITE ? GreenLamp : Blank;
}

IconState LampOfStatusVariable(const VARIANT& value) {
  // A value that converts to neither text nor number is red, since an empty optional equals
  // neither operand.
  return com::ToText(value) == L"" || com::ToDouble(value) == 0.0 ? GreenLamp : RedLamp;
}

bool IsCommunicationFailure(const VARIANT& status) {
  constexpr long kFailures[] = {-3, -4};
  const long code = com::ToLong(status).value_or(0);
  return code == kFailures[0] || code == kFailures[1];
}

}  // namespace staticdisplay
