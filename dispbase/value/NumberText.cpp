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

std::wstring NormaliseDecimalSeparator(std::wstring number, const Locale& locale) {
  if (const size_t at = number.find(locale.decimalSeparator); at != number.npos) {
    number[at] = RuntimeDecimalPoint();
  }
  return number;
}

std::optional<long long> ParseInteger(const std::wstring& text, int base) {
  const std::wstring number = text::Trim(text);
  wchar_t* end = nullptr;
  const long long value = std::wcstoll(number.c_str(), &end, base);
  return *end == 0 && (value != 0 || number.starts_with(L'0')) ? std::optional(value) : std::nullopt;
}

}  // namespace

std::wstring NormaliseNumberText(const std::wstring& text, const Locale& locale) {
  std::wstring number = text::Trim(text);
  const size_t exponent = number.find(text::Contains(number, L"E") ? L'E' : L'e');
  if (const size_t split = std::min(number.find(locale.decimalSeparator), exponent); split != number.npos) {
    number = NormaliseNumberText(number.substr(0, split), locale) + number.substr(split);
  }
  constexpr int kGroupLength = 4;  // three digits and their separator
  for (auto at = std::ssize(number) - kGroupLength; at > 0; at -= kGroupLength) {
    if (number[at] == locale.thousandsSeparator) number.erase(at, 1);
  }
  return number;
}

std::optional<double> ParseDouble(const std::wstring& text, const Locale& locale) {
  std::wstring number = NormaliseNumberText(text, locale);
  if (number.empty() || !IsValidNumberText(number, locale)) return std::nullopt;
  number = NormaliseDecimalSeparator(number, locale);
  wchar_t* end = nullptr;
  const double value = std::wcstod(number.c_str(), &end);
  const bool writtenAsZero = number[IsSign(number.front()) ? 1 : 0] == L'0';
  return *end == 0 && (value != 0 || writtenAsZero) ? std::optional(value) : std::nullopt;
}

double ParseDoubleText(const std::wstring& text, const Locale& locale) {
  return std::wcstod(NormaliseDecimalSeparator(NormaliseNumberText(text, locale), locale).c_str(), nullptr);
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
