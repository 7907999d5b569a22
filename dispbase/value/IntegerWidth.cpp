#include "dispbase/value/IntegerWidth.h"

#include <cmath>

#include "platform/com/Variant.h"

namespace dispbase {
bool HasIntegerTag(const VARIANT& value) {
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

std::optional<long long> ReadInteger(const VARIANT& value, IntegerWidth width) {
  // A double holds every number of 32 bits exactly, and no conversion to it changes a sign.
  const auto number = com::ToDouble(value);
  if (!number) return std::nullopt;
  const double rounded = std::nearbyint(*number);
  if (width.Holds(rounded)) return static_cast<long long>(rounded);
  const IntegerWidth other{width.bits, !width.isSigned};
  if (!HasIntegerTag(value) || !other.Holds(rounded)) return std::nullopt;
  const auto bits = static_cast<long long>(rounded);
  const long long span = 1LL << width.bits;
  return width.isSigned ? bits - span : bits + span;
}

}  // namespace dispbase
