/*
 * Reads numbers as the device holds them, at a given width and signedness. IntegerWidthOf gives
 * the width of a type, ReadInteger applies it to a reported value, and AtWidth and SameAtWidth to
 * plain numbers. ReadBits does the reinterpretation for all three.
 */
#include "dispbase/value/IntegerWidth.h"

#include <cmath>

#include "platform/com/Variant.h"

namespace dispbase {
bool HasIntegerTag(const VARIANT& value) {
  // A reference to an integer counts like the integer itself.
  switch (value.vt & ~VT_BYREF) {
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_I4:
    case VT_UI4:
    case VT_I8:
    case VT_UI8:
    case VT_INT:
    case VT_UINT: return true;
    default: return false;
  }
}

IntegerWidth IntegerWidthOf(VarType type) {
  constexpr int kByte = 8, kWord = 16, kTriple = 24, kLong = 32;
  switch (type) {
    case TYPE_DD_INT8: return {kByte, true};
    case TYPE_DD_INT16: return {kWord, true};
    case TYPE_DD_INT24: return {kTriple, true};
    case TYPE_DD_INT32: return {kLong, true};
    case TYPE_DD_UINT8:
    case TYPE_DD_ENUM8:
    case TYPE_DD_BIT_ENUM8: return {kByte, false};
    case TYPE_DD_UINT16:
    case TYPE_DD_INDEX:
    case TYPE_DD_ENUM16:
    case TYPE_DD_BIT_ENUM16: return {kWord, false};
    case TYPE_DD_UINT24:
    case TYPE_DD_ENUM24:
    case TYPE_DD_BIT_ENUM24: return {kTriple, false};
    default: return {kLong, false};
  }
}

namespace {

// A number that fits the width in the other signedness stands for its low bits.
std::optional<long long> ReadBits(long long number, IntegerWidth width) {
  if (width.Holds(static_cast<double>(number))) return number;
  const IntegerWidth other{width.bits, !width.isSigned};
  if (!other.Holds(static_cast<double>(number))) return std::nullopt;
  const long long span = 1LL << width.bits;
  // Moves the number by one full span: for 8 bits that is 256, so -1 becomes 255 unsigned and 255
  // becomes -1 signed. A 300 fits neither way and was refused above.
  return width.isSigned ? number - span : number + span;
}

}  // namespace

std::optional<long long> ReadInteger(const VARIANT& value, IntegerWidth width) {
  // A double holds every number of 32 bits exactly, and no conversion to it changes a sign.
  const auto number = com::ToDouble(value);
  if (!number) return std::nullopt;
  const bool isBits = HasIntegerTag(value);
  // -0.3 rounds to a 0 that the device does not hold.
  if (!isBits && !width.isSigned && *number < 0) return std::nullopt;
  // In the default rounding mode a half goes to the even neighbour, so 2.5 gives 2.
  const double rounded = std::nearbyint(*number);
  if (width.Holds(rounded)) return static_cast<long long>(rounded);
  // The range is tested while the number is still a double, since converting one too large for a
  // long long is undefined.
  if (!isBits || !IntegerWidth{width.bits, !width.isSigned}.Holds(rounded)) return std::nullopt;
  return ReadBits(static_cast<long long>(rounded), width);
}

std::optional<long> AtWidth(long long number, IntegerWidth width) {
  const auto bits = ReadBits(number, width);
  // Through unsigned long, so that 4294967295 at 32 bits becomes the pattern of -1 in a long.
  return bits ? std::optional(static_cast<long>(static_cast<unsigned long>(*bits))) : std::nullopt;
}

bool SameAtWidth(long long one, long long other, IntegerWidth width) {
  const auto bits = AtWidth(one, width);
  // Two numbers that the width cannot hold would both be empty and compare equal, so the first
  // must have a value. At 8 bits, -1 and 255 are the same.
  return bits && bits == AtWidth(other, width);
}

}  // namespace dispbase
