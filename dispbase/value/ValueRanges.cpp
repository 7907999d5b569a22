#include "dispbase/value/ValueRanges.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "dispbase/value/Date.h"
#include "dispbase/value/IntegerWidth.h"
#include "dispbase/value/NumberText.h"
#include "platform/com/Table.h"

namespace dispbase {
namespace {

bool HasRanges(TypeCategory category) {
  return category == TypeCategory::Floating || category == TypeCategory::Signed ||
         category == TypeCategory::Unsigned || category == TypeCategory::Text;
}

// The number that a float is written as: 0.1, where it holds 0.100000001.
double AsWritten(float value) {
  constexpr size_t kLongestFloat = 32;
  char digits[kLongestFloat];
  double written = value;
  std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, written);
  return written;
}

// A bound is read as a value of the variable is, and one that the type cannot hold is the type's own. A
// text's bounds are lengths.
double ReadBound(const com::Variant& bound, VarType type, double natural) {
  if (bound.vt == VT_EMPTY) return natural;
  if (CategoryOf(type) == TypeCategory::Floating) return com::ToDouble(bound).value_or(natural);
  // A bound only marks where a range ends, so it is rounded as a number: one just below 0 is the 0 of an
  // unsigned type, not a bound that the type cannot hold, which would open the range to the whole type.
  const auto number = HasIntegerTag(bound) ? std::nullopt : com::ToDouble(bound);
  const auto integer = ReadInteger(number ? com::Variant(std::nearbyint(*number)) : bound, type);
  return integer ? static_cast<double>(*integer) : natural;
}

Range ReadRange(const com::Variant& minimum, const com::Variant& maximum, VarType type) {
  const TypeCategory category = CategoryOf(type);
  const Range natural = NaturalBounds(type);
  Range range{ReadBound(minimum, type, natural.minimum), ReadBound(maximum, type, natural.maximum)};
  // Texts are checked, so a bound must let its own text pass.
  if (category == TypeCategory::Floating) {
    if (minimum.vt == VT_R4) range.minimum = std::min(range.minimum, AsWritten(minimum.fltVal));
    if (maximum.vt == VT_R4) range.maximum = std::max(range.maximum, AsWritten(maximum.fltVal));
  }
  return range;
}

}  // namespace

Range NaturalBounds(VarType type) {
  constexpr double kLargestFloat = 3.4028234663853e+38;
  switch (CategoryOf(type)) {
    case TypeCategory::Signed:
    case TypeCategory::Unsigned: {
      const IntegerWidth width = IntegerWidthOf(type);
      return {static_cast<double>(width.Minimum()), static_cast<double>(width.Maximum())};
    }
    case TypeCategory::Text: return {0, kLongestText};
    default: return type == TYPE_DD_FLOAT ? Range{-kLargestFloat, kLargestFloat} : Range{-DBL_MAX, DBL_MAX};
  }
}

int MaxTextLength(VarType type, int sizeInBits) {
  constexpr int kPackedCharacterBits = 6;
  return sizeInBits / (type == TYPE_DD_VISIBLE_STR_PACKED ? kPackedCharacterBits : CHAR_BIT);
}

bool IsPackable(const std::wstring& text) {
  return std::ranges::all_of(text, [](wchar_t character) { return L' ' <= character && character <= L'_'; });
}

void ValueRanges::SetRange(const VARIANT& ranges) {
  m_isSet = true;
  if (ranges.vt != (VT_ARRAY | VT_VARIANT) || !HasRanges(CategoryOf(m_type))) return;
  const auto bounds = com::ReadList<com::Variant>(ranges);
  if (!bounds) return;
  m_pairs.clear();
  for (size_t index = 0; index + 1 < bounds->size(); index += 2) {
    const com::Variant &minimum = (*bounds)[index], &maximum = (*bounds)[index + 1];
    if (minimum.vt != VT_EMPTY || maximum.vt != VT_EMPTY)
      m_pairs.push_back(ReadRange(minimum, maximum, m_type));
  }
}

bool ValueRanges::IsInRanges(double value) const {
  return m_pairs.empty() ||
         std::ranges::any_of(m_pairs, [&](const Range& pair) { return pair.Contains(value); });
}

bool ValueRanges::CheckValueText(const std::wstring& text, int maxTextLength, const Locale& locale) const {
  switch (CategoryOf(m_type)) {
    case TypeCategory::Floating: {
      auto number = ParseInfinity(text);
      if (!number) number = ParseDouble(text, locale);
      return number && (m_isSet ? IsInRanges(*number) : Allows(*number));
    }
    case TypeCategory::Signed: {
      const auto number = ParseLong(text);
      return number && text.size() <= kLongestSignedText && Allows(*number);
    }
    case TypeCategory::Unsigned: {
      const auto number = ParseULong(text);
      return number && text.size() <= kLongestUnsignedText && Allows(*number);
    }
    case TypeCategory::Date: return ParseDateText(text).has_value();
    case TypeCategory::Text:
      return std::ssize(text) <= maxTextLength && IsInRanges(static_cast<double>(text.size())) &&
             (m_type != TYPE_DD_VISIBLE_STR_PACKED || IsPackable(text));
    default: return true;
  }
}

}  // namespace dispbase
