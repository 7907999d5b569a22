/*
 * Turns a display format into a checked Conversion and rebuilds a printf format from its parts, so
 * that the argument always has the size that the format names. Integers and doubles each have a
 * printer, and a number goes to the other one when the conversion letter asks for it. Doubles get
 * the locale's decimal separator last, just before the literal suffix is added.
 */
#include "dispbase/value/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/text/Strings.h"

namespace dispbase {
namespace {

constexpr int kSignificantDigits = 7;
constexpr int kLowestFixedExponent = 3;

struct Conversion {
  std::string options;  // flags, width and precision
  char letter = 0;
  std::wstring suffix;

  bool Is(std::string_view letters) const { return letters.find(letter) != letters.npos; }
  bool TakesInteger() const { return Is("diuoxX"); }
};

// Takes up to `limit` of these characters off the front.
std::string Take(std::wstring_view& text, std::wstring_view characters, size_t limit) {
  // When every character matches, find_first_not_of gives npos, the largest size_t, so the size or
  // the limit wins.
  const size_t count = std::min({text.find_first_not_of(characters), text.size(), limit});
  std::string taken(text.begin(), text.begin() + count);
  text.remove_prefix(count);
  return taken;
}

std::optional<Conversion> ParseConversion(std::wstring_view format) {
  constexpr std::wstring_view kDigits = L"0123456789", kFlags = L"-+ #0";
  constexpr size_t kMostDigits = 2;
  Conversion conversion;
  Take(format, L"%", 1);
  conversion.options = Take(format, kFlags, kFlags.size());
  // A third digit stays in the text, where no letter can then be taken: "123d" is no format.
  // Neither is "*", which would make printf read another argument.
  conversion.options += Take(format, kDigits, kMostDigits);
  if (!Take(format, L".", 1).empty()) conversion.options += '.' + Take(format, kDigits, kMostDigits);
  Take(format, L"hlL", 2);  // the size of the argument is ours to choose
  const std::string letter = Take(format, L"diuoxXeEfFgG", 1);
  const std::wstring rest(format);
  // Pairs go first, so a percent sign that is left stands alone: "f%%" passes and ends in "%", "f
  // %d" is refused.
  if (letter.empty() || text::Contains(text::ReplaceAll(rest, L"%%", L""), L"%")) return std::nullopt;
  conversion.letter = letter.front();
  conversion.suffix = text::ReplaceAll(rest, L"%%", L"%");
  return conversion;
}

// The format must hold one conversion that fits Number, as printf cannot check it: "ll" with a
// long long, none with a double.
template <class Number>
std::wstring Print(const std::string& format, Number number) {
  constexpr size_t kLongestNumber = 512;  // the largest double, with 99 decimals
  char buffer[kLongestNumber] = "";
  std::snprintf(buffer, sizeof(buffer), format.c_str(), number);
  const std::string_view printed(buffer);
  return {printed.begin(), printed.end()};
}

constexpr int kLongBits = 32;

std::wstring PrintInteger(long long value, const Conversion& conversion, int width = kLongBits) {
  if (conversion.Is("di")) return Print('%' + conversion.options + "lld", value);
  // Unsigned, octal and hexadecimal show bits, as many as the variable has.
  const long long span = 1LL << width;
  // With 16 bits, -1 becomes 65536 - 1, shown as FFFF. A value below the variable's range is left
  // as it is.
  const long long bits = value < 0 && value >= -span / 2 ? value + span : value;
  return Print('%' + conversion.options + "ll" + conversion.letter, bits);
}

std::wstring PrintDefault(double value) {
  const long double magnitude = std::fabs(value);
  // The cast cuts towards zero: 123.456 has 2.09 and gives 2, 0.05 has -1.3 and gives -1. Zero has
  // no logarithm.
  int exponent = value == 0 ? 0 : static_cast<int>(std::log10(magnitude));
  if (exponent <= -kLowestFixedExponent || exponent >= kSignificantDigits) return Print("%.6E", value);
  if (exponent == kSignificantDigits - 1) {
    const std::wstring text = Print("%f", value);
    // All seven digits stand before the point, so the fraction is cut off, not rounded: 1234567.9
    // gives "1234567".
    return text.substr(0, text.find(RuntimeDecimalPoint()));
  }
  // Below 1 the cut exponent is one too high. For 0.05 it becomes -2, which gives 8 decimals:
  // "0.05000000". For 123.456 it stays 2, which gives "123.4560".
  if (value != 0 && magnitude < 1) --exponent;
  return Print("%." + std::to_string(kSignificantDigits - exponent - 1) + 'f', value);
}

std::wstring PrintDouble(double value, const Conversion& conversion, const DisplayFormat& format) {
  if (conversion.TakesInteger()) {
    constexpr double kIntegerLimit = 0x1p63;
    // From 2^63 on, llrint has no long long to return.
    if (std::fabs(value) >= kIntegerLimit) return PrintDefault(value);
    return PrintInteger(std::llrint(value), conversion);
  }
  constexpr size_t kLongestFixedText = 16;
  const std::wstring text = Print('%' + conversion.options + conversion.letter, value);
  // Only a plain "f" from the description gives way: 1234567890.5 would take 17 characters and
  // becomes "1.234568E+09".
  const bool tooLong = !format.isConditional && format.text == L"f" && text.size() > kLongestFixedText;
  return tooLong ? Print("%E", value) : text;
}

// "g" alone, in either case and with any percent signs. A size such as the "l" of "lg" makes it a format of
// its own, which prints six significant digits.
bool AsksForDefault(const std::wstring& format) {
  return text::ToLower(text::ReplaceAll(format, L"%", L"")) == L"g";
}

}  // namespace

bool TakesInteger(const DisplayFormat& format) {
  const auto conversion = ParseConversion(format.text);
  return conversion && conversion->TakesInteger();
}

bool TakesDouble(const DisplayFormat& format) {
  return ParseConversion(format.text) && !TakesInteger(format);
}

std::wstring FormatDouble(double value, const DisplayFormat& format, const Locale& locale) {
  auto conversion = ParseConversion(format.text);
  // "g" parses as a conversion, but has to print seven digits like a missing format.
  if (AsksForDefault(format.text)) conversion.reset();
  std::wstring number = conversion ? PrintDouble(value, *conversion, format) : PrintDefault(value);
  // Done before the suffix is added, so that a point in the literal text stays.
  std::ranges::replace(number, RuntimeDecimalPoint(), locale.decimalSeparator);
  return conversion ? number + conversion->suffix : number;
}

std::wstring FormatInteger(long long value, const DisplayFormat& format, const Locale& locale, int bits) {
  const auto conversion = ParseConversion(format.text);
  if (!conversion) return std::to_wstring(value);
  if (!conversion->TakesInteger()) return FormatDouble(static_cast<double>(value), format, locale);
  // A suffix, as in "04Xh", or the flag # marks the base in its own way.
  const bool unmarked = conversion->suffix.empty() && conversion->options.find('#') == std::string::npos;
  // The prefix does not count towards the width: 255 in "04X" gives "0x00FF", in "04Xh" it gives
  // "00FFh".
  return (conversion->Is("xX") && unmarked ? L"0x" : L"") + PrintInteger(value, *conversion, bits) +
         conversion->suffix;
}

}  // namespace dispbase
