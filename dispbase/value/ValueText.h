// The text for a value that the SDK reported, whatever the VARIANT holds.
#pragma once

#include <string>

#include "dispbase/value/IntegerWidth.h"
#include "dispbase/value/NumberFormat.h"
#include "dispbase/value/TypeCategory.h"

namespace dispbase {

struct ValueText {
  std::wstring text;
  bool fitsType = true;  // otherwise the type cannot hold the value, and the text is empty

  bool operator==(const ValueText&) const = default;
};

// An empty value has an empty text. An integer is read at the width of its type (IntegerWidth.h). An
// enumeration shows its number; CEnumDtmObject knows the item texts.
ValueText ValueToText(const VARIANT& value, VarType type, const DisplayFormat& format,
                      const Locale& locale = UserLocale());

}  // namespace dispbase
