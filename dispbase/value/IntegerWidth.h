// How the device holds an integer, and how a number that the SDK reports for one is read.
//
// The SDK may widen the device's bits with the wrong signedness: the 255 of an 8-bit unsigned variable can
// come as a VT_I4 -1, and the -1 of a signed one as a VT_UI1 255. So an integer type tag counts for its low
// bits, as long as its number fits the width in one signedness or the other. A number of any other tag
// (a double, a text) is a number, never bits, and a negative one is no unsigned value however it rounds.
#pragma once

#include <oaidl.h>

#include <optional>

#include "interfaces/GuiModel.h"

namespace dispbase {

struct IntegerWidth {
  int bits = 32;
  bool isSigned = false;

  long long Minimum() const { return isSigned ? -(1LL << (bits - 1)) : 0; }
  long long Maximum() const { return (isSigned ? 1LL << (bits - 1) : 1LL << bits) - 1; }
  bool Holds(double number) const { return Minimum() <= number && number <= Maximum(); }
};

// Of the integer, index and enumeration types, and of the packed date. Any other type has 32 bits without a
// sign.
IntegerWidth IntegerWidthOf(VarType type);

// VT_I4, VT_UI1 and the like, which carry the device's bits.
bool HasIntegerTag(const VARIANT& value);

// The device's number, rounded; nothing when the value is none that the width holds.
std::optional<long long> ReadInteger(const VARIANT& value, IntegerWidth width);
inline std::optional<long long> ReadInteger(const VARIANT& value, VarType type) {
  return ReadInteger(value, IntegerWidthOf(type));
}

// A number that stands for the device's bits, such as the value of an enumeration item, read as a value with
// an integer tag is: the -1 of an item of 8 bits without a sign is 255. A number of 32 bits comes as the
// pattern that a long holds. Nothing when the width holds the number in neither signedness.
std::optional<long> AtWidth(long long number, IntegerWidth width);
// Whether the two stand for the same bits of a variable of that width.
bool SameAtWidth(long long one, long long other, IntegerWidth width);

}  // namespace dispbase
