#include "displays/edit/InputValidation.h"

#include <algorithm>
#include <cwchar>
#include <limits>

#include "dispbase/value/Date.h"
#include "dispbase/value/NumberText.h"
#include "support/KXDtmBase.h"

namespace displays {
namespace {

using namespace dispbase;

template <class T>
Input Accept(const T& value) {
  return {Verdict::Valid, com::Variant(value)};
}

Input ValidateFloating(const std::wstring& text, const InputRules& rules, const Locale& locale) {
  if (rules.allowsIeeeTexts) {
    if (const auto infinity = ParseInfinity(text)) return Accept(*infinity);
    if (text == CKXDtmBase::ccNaN) return Accept(double{std::numeric_limits<float>::quiet_NaN()});
  }
  const auto number = ParseDouble(text, locale);
  if (!number) return {Verdict::Invalid};
  return rules.ranges.Allows(*number) ? Accept(*number) : Input{Verdict::OutOfRange};
}

// Blanks, a minus sign where there may be one, and decimal digits. Too large a number saturates.
std::optional<long long> ReadInteger(const std::wstring& text, bool isSigned) {
  size_t digits = text.find_first_not_of(L' ');
  if (digits != text.npos && isSigned && text[digits] == L'-') ++digits;
  if (digits >= text.size() || text.find_first_not_of(L"0123456789", digits) != text.npos)
    return std::nullopt;
  return std::wcstoll(text.c_str(), nullptr, 10);
}

Input ValidateInteger(const std::wstring& text, const InputRules& rules, bool isSigned) {
  if (text.empty()) return {Verdict::Invalid};
  const auto number = ReadInteger(text, isSigned);
  if (!number || text.size() > (isSigned ? kLongestSignedText : kLongestUnsignedText) ||
      !rules.ranges.Allows(static_cast<double>(*number))) {
    return {Verdict::OutOfRange};
  }
  return isSigned ? Accept(static_cast<long>(*number)) : Accept(static_cast<unsigned long>(*number));
}

bool IsLatin1(const std::wstring& text) {
  return std::ranges::all_of(text, [](wchar_t character) { return L' ' <= character && character <= 0xFF; });
}

Input ValidateText(const std::wstring& text, const InputRules& rules) {
  if (std::ssize(text) > rules.maxTextLength) return {Verdict::OutOfRange};
  const bool allowed = rules.ranges.IsInRanges(static_cast<double>(text.size())) &&
                       (rules.type == TYPE_DD_VISIBLE_STR_PACKED ? IsPackable(text) : IsLatin1(text));
  return allowed ? Accept(text) : Input{Verdict::NotAllowedText};
}

}  // namespace

Input ValidateInput(const std::wstring& text, const InputRules& rules, const Locale& locale) {
  switch (CategoryOf(rules.type)) {
    case TypeCategory::Floating: return ValidateFloating(text, rules, locale);
    case TypeCategory::Signed: return ValidateInteger(text, rules, true);
    case TypeCategory::Unsigned: return ValidateInteger(text, rules, false);
    case TypeCategory::Text: return ValidateText(text, rules);
    case TypeCategory::Date:
      if (const auto date = ParseDateText(text)) return Accept(*date);
      return {Verdict::NoDate};
    default: return Accept(text);
  }
}

}  // namespace displays
