// Turns what the user has typed into the value to write, or says why it is none.
#pragma once

#include <string>

#include "dispbase/value/ValueRanges.h"
#include "platform/com/Variant.h"

namespace displays {

struct InputRules {
  VarType type = TYPE_UNKNOWN;
  dispbase::ValueRanges ranges{type};
  int maxTextLength = dispbase::kLongestText;
  bool allowsIeeeTexts = false;  // the infinities and not-a-number
};

enum class Verdict {
  Valid,
  Invalid,  // no number, or none yet
  OutOfRange,
  NoDate,
  NotAllowedText,  // by one of its characters, or by a range for its length
};

struct Input {
  Verdict verdict = Verdict::Valid;
  com::Variant value;  // of a valid input: VT_R8, VT_I4 (also a date), VT_UI4 or VT_BSTR
};

Input ValidateInput(const std::wstring& text, const InputRules& rules,
                    const dispbase::Locale& locale = dispbase::UserLocale());

}  // namespace displays
