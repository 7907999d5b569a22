// The text for a value that the SDK reported, whatever the VARIANT holds.
#pragma once

#include <optional>
#include <string>

#include "dispbase/value/NumberFormat.h"
#include "dispbase/value/TypeCategory.h"

namespace dispbase {

struct ValueText {
  std::wstring text;
  bool fitsType = true;  // otherwise the text is the value as it came, or empty

  bool operator==(const ValueText&) const = default;
};

// An empty value has an empty text. An enumeration shows its number; CEnumDtmObject knows the item texts.
ValueText ValueToText(const VARIANT& value, VarType type, const DisplayFormat& format,
                      const Locale& locale = UserLocale());

// The value as a 32-bit integer of that signedness; nothing when it is none. The SDK sends an unsigned
// number under a signed type tag too, and then its bits count.
std::optional<long long> ToInteger(const VARIANT& value, bool isUnsigned);

}  // namespace dispbase
