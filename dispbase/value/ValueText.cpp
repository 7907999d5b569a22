#include "dispbase/value/ValueText.h"

#include <cmath>

#include "dispbase/value/Date.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/text/Strings.h"
#include "support/KXDtmBase.h"

namespace dispbase {
namespace {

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

ValueText NotDisplayable() { return {L"", false}; }

// The SDK may scale an integer variable. The number then comes as a double, which may have a fraction, and
// which a floating format shows as it is, even beyond the type's range.
ValueText IntegerToText(const com::Variant& value, IntegerWidth width, const DisplayFormat& format,
                        const Locale& locale) {
  const auto number = com::ToDouble(value);
  if (number && TakesDouble(format) && !HasIntegerTag(value)) {
    if (!width.isSigned && *number < 0) return NotDisplayable();
    // A negative zero, as a scaling may give, would be printed with its sign.
    return {FormatDouble(!width.isSigned && *number == 0 ? 0.0 : *number, format, locale)};
  }
  const auto integer = ReadInteger(value, width);
  if (!integer) return NotDisplayable();
  if (TakesDouble(format)) return {FormatDouble(static_cast<double>(*integer), format, locale)};
  const bool keepsFraction = *number != std::nearbyint(*number) && !TakesInteger(format);
  return {keepsFraction ? PlainText(value) : FormatInteger(*integer, format, locale, width.bits)};
}

ValueText NumberToText(const com::Variant& value, VarType type, const DisplayFormat& format,
                       const Locale& locale) {
  if (auto special = IeeeText(value)) return {*special};
  if (CategoryOf(type) != TypeCategory::Floating)
    return IntegerToText(value, IntegerWidthOf(type), format, locale);
  const auto number = com::ToDouble(value);
  return {number ? FormatDouble(*number, format, locale) : PlainText(value)};
}

}  // namespace

ValueText ValueToText(const VARIANT& value, VarType type, const DisplayFormat& format, const Locale& locale) {
  const com::Variant direct(value);
  if (direct.vt == VT_EMPTY) return {};
  if (type == TYPE_DD_PASSWORD) return {std::wstring(PlainText(direct).size(), L'*')};
  switch (CategoryOf(type)) {
    case TypeCategory::Floating:
    case TypeCategory::Signed:
    case TypeCategory::Unsigned: return NumberToText(direct, type, format, locale);
    case TypeCategory::Date:
      if (const auto packed = ReadInteger(direct, type))
        return {FormatDate(static_cast<long>(*packed), locale)};
      return NotDisplayable();
    default: return {text::TrimRight(PlainText(direct))};
  }
}

}  // namespace dispbase
