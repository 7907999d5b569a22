// The texts that tell the user what may be typed, and what is wrong with an input.
#pragma once

#include <functional>

#include "displays/edit/InputValidation.h"

namespace displays {

struct HintSource {
  std::function<std::wstring(std::wstring_view labelId)> label;
  std::function<std::wstring(double bound)> valueText;
};

// The ranges of a number or the length of a text; empty when there is nothing to say.
std::wstring RangeText(const InputRules& rules, const HintSource& source);
// The reason, followed by the range text. Empty for a valid input, and for one that is merely invalid.
std::wstring ErrorText(Verdict verdict, const InputRules& rules, const HintSource& source);

}  // namespace displays
