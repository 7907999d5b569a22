#include "dispbase/value/ValueRanges.h"

#include <algorithm>
#include <cfloat>
#include <charconv>

#include "dispbase/value/Date.h"
#include "dispbase/value/NumberText.h"
#include "dispbase/value/ValueText.h"
#include "platform/com/Table.h"

namespace dispbase {
namespace {

constexpr Range SignedBounds(int bits) { return {-1.0 * (1LL << (bits - 1)), (1LL << (bits - 1)) - 1.0}; }
constexpr Range UnsignedBounds(int bits) { return {0, (1LL << bits) - 1.0}; }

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

double ReadBound(const com::Variant& bound, TypeCategory category, double natural) {
  if (bound.vt == VT_EMPTY) return natural;
  if (category == TypeCategory::Floating) return com::ToDouble(bound).value_or(natural);
  const auto integer = ToInteger(bound, category != TypeCategory::Signed);
  return integer ? static_cast<double>(*integer) : natural;
}

Range ReadRange(const com::Variant& minimum, const com::Variant& maximum, VarType type) {
  const TypeCategory category = CategoryOf(type);
  const Range natural = NaturalBounds(type);
  Range range{ReadBound(minimum, category, natural.minimum), ReadBound(maximum, category, natural.maximum)};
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
  switch (type) {
    case TYPE_DD_FLOAT: return {-kLargestFloat, kLargestFloat};
    case TYPE_DD_INT8: return SignedBounds(8);
    case TYPE_DD_INT16: return SignedBounds(16);
    case TYPE_DD_INT24: return SignedBounds(24);
    case TYPE_DD_INT32: return SignedBounds(32);
    case TYPE_DD_UINT8: return UnsignedBounds(8);
    case TYPE_DD_UINT16:
    case TYPE_DD_INDEX: return UnsignedBounds(16);
    case TYPE_DD_UINT24: return UnsignedBounds(24);
    case TYPE_DD_UINT32:
    case TYPE_DD_ULONG: return UnsignedBounds(32);
    default:
      return CategoryOf(type) == TypeCategory::Text ? Range{0, kLongestText} : Range{-DBL_MAX, DBL_MAX};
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
