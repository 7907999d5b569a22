/*
 * Turns the SDK's two forms of a status into one struct. A bare number sets the state alone and
 * leaves errorCode without a value.
 */
#include "dispbase/tooltip/StateReport.h"

#include "platform/com/Table.h"

namespace dispbase {

StateReport ReadStateReport(const VARIANT& value) {
  if (value.vt == VT_I4) return {static_cast<IconState>(value.lVal)};
  enum Element { kState, kErrorCode, kErrorText, kCount };
  const auto list = value.vt == (VT_ARRAY | VT_VARIANT) ? com::ReadList<com::Variant>(value) : std::nullopt;
  if (!list || list->size() < kCount) return {};
  const auto state = com::ToLong((*list)[kState]);
  const auto code = com::ToLong((*list)[kErrorCode]);
  // State and code must both be numbers, or the whole report counts as an error; an unreadable
  // text merely becomes empty.
  if (!state || !code) return {};
  return {static_cast<IconState>(*state), code, com::ToText((*list)[kErrorText]).value_or(L"")};
}

}  // namespace dispbase
