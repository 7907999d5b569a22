#include "dispbase/value/ValueText.h"

#include <cmath>

#include "dispbase/value/Date.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/text/Strings.h"
#include "support/KXDtmBase.h"

namespace dispbase {
namespace {

com::Variant AsUnsigned(com::Variant value) {
  switch (value.vt) {
    case VT_I1: value.vt = VT_UI1; break;
    case VT_I2: value.vt = VT_UI2; break;
    case VT_INT:
    case VT_I4: value.vt = VT_UI4; break;
  }
  return value;
}

std::wstring PlainText(const VARIANT& value) { return com::ToText(value).value_or(L""); }

// Each run-time library spells the special values in its own way, so the number decides where there is one.
std::optional<std::wstring> IeeeText(const com::Variant& value) {
  if (com::Bstr shown; value.vt == VT_BSTR && CKXDtmBase::isNaN(value.bstrVal, shown.Put())) {
    return shown.Text();
  }
  const double number = com::ToDouble(value).value_or(0);
  if (std::isfinite(number)) return std::nullopt;
  if (std::isnan(number)) return CKXDtmBase::ccNaN;
  return number > 0 ? CKXDtmBase::ccInfinitePlus : CKXDtmBase::ccInfiniteMinus;
}

// The SDK may scale an integer variable, so it can have a fraction or outgrow 32 bits.
ValueText IntegerToText(const com::Variant& value, bool isUnsigned, const DisplayFormat& format,
                        const Locale& locale) {
  const auto number = com::ToDouble(isUnsigned ? AsUnsigned(value) : value);
  if (!number || (isUnsigned && *number < 0)) return {PlainText(value), false};
  if (TakesDouble(format)) return {FormatDouble(*number, format, locale)};
  const auto integer = ToInteger(value, isUnsigned);
  if (!integer) return {PlainText(value), false};
  const bool keepsFraction = *number != std::nearbyint(*number) && !TakesInteger(format);
  return {keepsFraction ? PlainText(value) : FormatInteger(*integer, format, locale)};
}

ValueText NumberToText(const com::Variant& value, TypeCategory category, const DisplayFormat& format,
                       const Locale& locale) {
  if (auto special = IeeeText(value)) return {*special};
  if (category != TypeCategory::Floating) {
    return IntegerToText(value, category == TypeCategory::Unsigned, format, locale);
  }
  const auto number = com::ToDouble(value);
  return {number ? FormatDouble(*number, format, locale) : PlainText(value)};
}

}  // namespace

std::optional<long long> ToInteger(const VARIANT& value, bool isUnsigned) {
  // A double holds every such integer, and no conversion to it changes a sign.
  const auto number = isUnsigned ? com::ToDouble(AsUnsigned(value)) : com::ToDouble(value);
  if (!number) return std::nullopt;
  const double rounded = std::nearbyint(*number);
  const bool fits =
      isUnsigned ? 0 <= rounded && rounded <= ULONG_MAX : LONG_MIN <= rounded && rounded <= LONG_MAX;
  return fits ? std::optional(static_cast<long long>(rounded)) : std::nullopt;
}

ValueText ValueToText(const VARIANT& value, VarType type, const DisplayFormat& format, const Locale& locale) {
  const com::Variant direct(value);
  if (direct.vt == VT_EMPTY) return {};
  if (type == TYPE_DD_PASSWORD) return {std::wstring(PlainText(direct).size(), L'*')};
  switch (const TypeCategory category = CategoryOf(type)) {
    case TypeCategory::Floating:
    case TypeCategory::Signed:
    case TypeCategory::Unsigned: return NumberToText(direct, category, format, locale);
    case TypeCategory::Date:
      if (const auto packed = ToInteger(direct, true))
        return {FormatDate(static_cast<long>(*packed), locale)};
      return {PlainText(direct), false};
    default: return {text::TrimRight(PlainText(direct))};
  }
}

}  // namespace dispbase
