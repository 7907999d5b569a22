// A device's date: one 32-bit number with the year after 1900, the month and the day, from the lowest byte.
#pragma once

#include <optional>
#include <string>

#include "dispbase/value/Locale.h"

namespace dispbase {

// A number that is no date shows its three fields as day.month.year in every locale.
std::wstring FormatDate(long packed, const Locale& locale = UserLocale());

// The packed date of "day.month.year", "month/day/year" or "month-day-year", from 1900 to 2155.
std::optional<long> ParseDateText(const std::wstring& text);

}  // namespace dispbase
