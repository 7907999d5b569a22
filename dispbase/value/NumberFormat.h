// Prints a number in a display format: a printf format without its percent sign, such as ".2f" or "04X".
// Formats come from the description and from the device, so none reaches printf as it was given.
#pragma once

#include <string>

#include "dispbase/value/Locale.h"

namespace dispbase {

struct DisplayFormat {
  // One numeric conversion, with a width and a precision below 100, and then any literal text.
  // Everything else counts as no format.
  std::wstring text;
  bool isConditional = false;  // the device chooses it at run time
};

// Without a format, neither holds.
bool TakesInteger(const DisplayFormat& format);
bool TakesDouble(const DisplayFormat& format);

// Without a format, seven significant digits.
std::wstring FormatDouble(double value, const DisplayFormat& format, const Locale& locale = UserLocale());
// Without a format, decimal. A hexadecimal number gets "0x" in front. Unsigned, octal and hexadecimal
// conversions show the bits of a negative value at the width of its variable.
std::wstring FormatInteger(long long value, const DisplayFormat& format, const Locale& locale = UserLocale(),
                           int bits = 32);

}  // namespace dispbase
