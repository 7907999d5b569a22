// The groups of data types that are shown, read and checked alike.
#pragma once

#include "interfaces/GuiModel.h"

namespace dispbase {

enum class TypeCategory {
  Floating,  // with the fixed-point types
  Signed,
  Unsigned,  // with the index type
  Enumeration,
  BitEnumeration,
  Date,
  Text,  // visible strings and passwords
  Other,
};

constexpr TypeCategory CategoryOf(VarType type) {
  auto among = [type](VarType first, VarType last) { return first <= type && type <= last; };
  if (among(TYPE_DD_FLOAT, TYPE_DD_DOUBLE) || among(TYPE_DD_INT8_FP, TYPE_DD_UINT32_FP)) {
    return TypeCategory::Floating;
  }
  if (among(TYPE_DD_INT8, TYPE_DD_INT32)) return TypeCategory::Signed;
  if (among(TYPE_DD_UINT8, TYPE_DD_ULONG) || type == TYPE_DD_INDEX) return TypeCategory::Unsigned;
  if (among(TYPE_DD_ENUM8, TYPE_DD_ENUM32)) return TypeCategory::Enumeration;
  if (among(TYPE_DD_BIT_ENUM8, TYPE_DD_BIT_ENUM32)) return TypeCategory::BitEnumeration;
  if (among(TYPE_DD_VISIBLE_STR, TYPE_DD_VISIBLE_STR_PACKED) || type == TYPE_DD_PASSWORD) {
    return TypeCategory::Text;
  }
  return type == TYPE_DD_DATE ? TypeCategory::Date : TypeCategory::Other;
}

// Of either kind.
constexpr bool IsEnumeration(VarType type) {
  return CategoryOf(type) == TypeCategory::Enumeration || CategoryOf(type) == TypeCategory::BitEnumeration;
}

}  // namespace dispbase
