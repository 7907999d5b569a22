#include "dispbase/value/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <utility>

#include "platform/text/Strings.h"
#include "support/KXDtmBase.h"

namespace dispbase {
namespace {

constexpr int kHexadecimal = 16;

bool IsExponentLetter(wchar_t character) { return character == L'E' || character == L'e'; }
bool IsSign(wchar_t character) { return character == L'+' || character == L'-'; }

// Keeps out what only the run-time library would take for a number, such as "inf" or "0x1p3".
bool IsValidNumberText(const std::wstring& number, const Locale& locale) {
  bool hasSeparator = false, hasExponent = false;
  for (size_t at = 0; at < number.size(); ++at) {
    const wchar_t character = number[at];
    if (character == locale.decimalSeparator) {
      if (std::exchange(hasSeparator, true)) return false;
    } else if (IsExponentLetter(character)) {
      if (at == 0 || std::exchange(hasExponent, true)) return false;
    } else if (IsSign(character)) {
      if (at > 0 && !IsExponentLetter(number[at - 1])) return false;
    } else if (character < L'0' || character > L'9') {
      return false;
    }
  }
  return true;
}

// Takes out the white space around the number, and the thousands separators that group its integer part.
// Any other stays, and makes the text invalid: whoever writes "0.125" or "1.5e3" with the wrong separator
// means neither 125 nor 15000.
std::wstring NormaliseNumberText(const std::wstring& text, const Locale& locale) {
  constexpr int kGroupLength = 4;  // three digits and their separator
  const std::wstring number = text::Trim(text);
  const size_t split =
      std::min({number.find(locale.decimalSeparator), number.find_first_of(L"Ee"), number.size()});
  std::wstring integer = text::TrimRight(number.substr(0, split));
  const auto firstSignificant = std::ssize(integer.substr(0, integer.find_first_of(L"123456789")));
  for (auto at = std::ssize(integer) - kGroupLength; at > firstSignificant; at -= kGroupLength) {
    if (integer[at] == locale.thousandsSeparator) integer.erase(at, 1);
  }
  return integer + number.substr(split);
}

std::optional<long long> ParseInteger(const std::wstring& text, int base) {
  const std::wstring number = text::Trim(text);
  wchar_t* end = nullptr;
  const long long value = std::wcstoll(number.c_str(), &end, base);
  return *end == 0 && (value != 0 || number.starts_with(L'0')) ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<double> ParseDouble(const std::wstring& text, const Locale& locale) {
  std::wstring number = NormaliseNumberText(text, locale);
  if (number.empty() || !IsValidNumberText(number, locale)) return std::nullopt;
  std::ranges::replace(number, locale.decimalSeparator, RuntimeDecimalPoint());
  wchar_t* end = nullptr;
  const double value = std::wcstod(number.c_str(), &end);
  return *end == 0 ? std::optional(value) : std::nullopt;
}

std::optional<double> ParseInfinity(const std::wstring& text) {
  if (text == CKXDtmBase::ccInfinitePlus || text == CKXDtmBase::ccInfinitePlusShort) return HUGE_VAL;
  if (text == CKXDtmBase::ccInfiniteMinus || text == CKXDtmBase::ccInfiniteMinusShort) return -HUGE_VAL;
  return std::nullopt;
}

std::optional<long> ParseLong(const std::wstring& text) {
  const auto decimal = ParseInteger(text, 10);
  const auto value = decimal ? decimal : ParseInteger(text, kHexadecimal);
  // In hexadecimal a negative number is shown as its 32 bits.
  const long long highest = decimal ? static_cast<long long>(LONG_MAX) : ULONG_MAX;
  if (!value || *value < LONG_MIN || *value > highest) return std::nullopt;
  return static_cast<long>(*value);
}

std::optional<unsigned long> ParseULong(const std::wstring& text) {
  auto value = ParseInteger(text, 10);
  if (!value) value = ParseInteger(text, kHexadecimal);
  if (!value || *value < 0 || *value > ULONG_MAX) return std::nullopt;
  return static_cast<unsigned long>(*value);
}

}  // namespace dispbase
