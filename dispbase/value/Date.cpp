/*
 * Converts between a device's packed date and its text, with IsDate as the common test. 24
 * December 2023 is year 123, month 12 and day 24, packed as 0x00180C7B; FormatDate gives
 * "24.12.2023" or "12/24/2023" by locale.
 */
#include "dispbase/value/Date.h"

#include <algorithm>

#include "platform/text/Strings.h"

namespace dispbase {
namespace {

constexpr int kFirstYear = 1900;
// The year has one byte in the packed number, so 255 years after the first is the last that fits.
constexpr int kLastYear = kFirstYear + UCHAR_MAX;

bool IsDate(int day, int month, int year) {
  static constexpr int kDaysOfMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  constexpr int kFebruary = 2;
  if (year < kFirstYear || year > kLastYear || month < 1 || month > std::ssize(kDaysOfMonth)) return false;
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  // The leap day is added as a bool: February has 29 days in 2000 but 28 in 1900. The month was
  // checked above, before it serves as an index.
  return day >= 1 && day <= kDaysOfMonth[month - 1] + (month == kFebruary && leap);
}

std::wstring TwoDigits(int number) { return (number < 10 ? L"0" : L"") + std::to_wstring(number); }

// 0, which no field of a date can be, for anything but digits.
int Field(const std::wstring& digits) {
  return digits.find_first_not_of(L"0123456789") == digits.npos ? text::LeadingInt(digits) : 0;
}

}  // namespace

std::wstring FormatDate(long packed, const Locale& locale) {
  // The highest byte is ignored.
  const int year = kFirstYear + LOBYTE(packed), month = HIBYTE(packed), day = LOBYTE(HIWORD(packed));
  if (locale.dayFirst || !IsDate(day, month, year)) {
    return TwoDigits(day) + L'.' + TwoDigits(month) + L'.' + std::to_wstring(year);
  }
  return TwoDigits(month) + L'/' + TwoDigits(day) + L'/' + std::to_wstring(year);
}

std::optional<long> ParseDateText(const std::wstring& text) {
  for (const wchar_t separator : {L'.', L'/', L'-'}) {
    // A separator that does not give three fields leaves the text to the next one.
    const auto fields = text::Split(text, separator);
    if (fields.size() != 3) continue;
    int month = Field(fields[0]), day = Field(fields[1]);
    // With dots the day stands first, with the other separators the month.
    if (separator == L'.') std::swap(day, month);
    const int year = Field(fields[2]);
    // Years are taken as written, so "24.12.23" means the year 23 and is refused.
    if (IsDate(day, month, year)) return MAKELONG(MAKEWORD(year - kFirstYear, month), day);
  }
  return std::nullopt;
}

}  // namespace dispbase
