/*
 * Fills a Locale from the first characters of three Windows settings, and reports separately the
 * decimal point that the C run-time library uses at the moment.
 */
#include "dispbase/value/Locale.h"

#include <clocale>
#include <optional>

namespace dispbase {
namespace {

// 0 for an empty setting; nothing when it cannot be read.
std::optional<wchar_t> FirstCharacter(LCID id, LCTYPE setting) {
  constexpr int kLongestSetting = 500;
  wchar_t text[kLongestSetting];
  return GetLocaleInfoW(id, setting, text, kLongestSetting) ? std::optional(text[0]) : std::nullopt;
}

}  // namespace

Locale ReadLocale(LCID id) {
  Locale locale;
  // Zero, from an empty or unreadable setting, must not become the decimal separator, so the
  // default stays. For thousands an empty setting is kept as 0.
  if (const wchar_t decimal = FirstCharacter(id, LOCALE_SDECIMAL).value_or(0))
    locale.decimalSeparator = decimal;
  locale.thousandsSeparator = FirstCharacter(id, LOCALE_STHOUSAND).value_or(locale.thousandsSeparator);
  // "dd.MM.yyyy" puts the day first, "M/d/yyyy" does not.
  const wchar_t dateStart = FirstCharacter(id, LOCALE_SSHORTDATE).value_or(0);
  locale.dayFirst = dateStart == L'd' || dateStart == L'D';
  return locale;
}

const Locale& UserLocale() {
  static const Locale kLocale = ReadLocale(LOCALE_USER_DEFAULT);
  return kLocale;
}

wchar_t RuntimeDecimalPoint() { return static_cast<unsigned char>(*std::localeconv()->decimal_point); }

}  // namespace dispbase
