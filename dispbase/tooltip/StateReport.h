// The device status of a variable, as the SDK reports it: a number, or a list of state, error code and text.
#pragma once

#include <string>

#include "dispbase/control/IconState.h"
#include "platform/com/Variant.h"

namespace dispbase {

struct StateReport {
  IconState state = IconState::Error;
  std::optional<long> errorCode;  // nothing when the report does not speak of errors; 0 for no error
  std::wstring errorText;         // may hold several languages
};

// What is neither gives IconState::Error.
StateReport ReadStateReport(const VARIANT& value);

}  // namespace dispbase
