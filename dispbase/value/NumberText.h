// Reads numbers as the user writes them.
#pragma once

#include <optional>
#include <string>

#include "dispbase/value/Locale.h"

namespace dispbase {

// A floating-point number with the locale's separators. Nothing unless the whole text is one.
std::optional<double> ParseDouble(const std::wstring& text, const Locale& locale = UserLocale());
// The infinity that a text names, in our long or our short form.
std::optional<double> ParseInfinity(const std::wstring& text);

// Decimal, else hexadecimal. Nothing unless the whole text is a number that fits.
std::optional<long> ParseLong(const std::wstring& text);
std::optional<unsigned long> ParseULong(const std::wstring& text);

}  // namespace dispbase
