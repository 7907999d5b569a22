// What a variable may hold: the bounds of its type, and the ranges that the device reports.
// For a text they limit the length. A double holds every 32-bit integer, so one kind of range serves all.
#pragma once

#include <string>
#include <vector>

#include "dispbase/value/Locale.h"
#include "dispbase/value/TypeCategory.h"

namespace dispbase {

inline constexpr int kLongestText = 8192;
inline constexpr size_t kLongestSignedText = 175;
inline constexpr size_t kLongestUnsignedText = 11;

struct Range {
  double minimum = 0;
  double maximum = 0;

  bool Contains(double value) const { return minimum <= value && value <= maximum; }
  bool operator==(const Range&) const = default;
};

Range NaturalBounds(VarType type);
// How many characters a text variable of that size holds.
int MaxTextLength(VarType type, int sizeInBits);
// Whether every character is one of the 64 that a packed text can hold.
bool IsPackable(const std::wstring& text);

class ValueRanges {
 public:
  explicit ValueRanges(VarType type = TYPE_UNKNOWN) : m_type(type) {}

  // A list of VARIANTs: minimum, maximum, minimum, ... An empty bound is that of the type.
  // Anything but such a list leaves the ranges as they are.
  void SetRange(const VARIANT& ranges);
  // Whether the device has reported at all.
  bool IsSet() const { return m_isSet; }
  const std::vector<Range>& Pairs() const { return m_pairs; }

  // Inside one of the device's ranges, or there are none. The bounds of the type are not looked at.
  bool IsInRanges(double value) const;
  // Inside both the bounds of the type and the device's ranges.
  bool Allows(double value) const { return NaturalBounds(m_type).Contains(value) && IsInRanges(value); }
  // Whether the text is a value of the type, and inside the ranges.
  bool CheckValueText(const std::wstring& text, int maxTextLength, const Locale& locale = UserLocale()) const;

 private:
  VarType m_type;
  std::vector<Range> m_pairs;
  bool m_isSet = false;
};

}  // namespace dispbase
