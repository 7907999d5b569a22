#include "dispbase/value/ValueText.h"

#include <gmock/gmock.h>

#include <clocale>
#include <cmath>

#include "dispbase/text/BackgroundColor.h"
#include "dispbase/text/LanguagePart.h"
#include "dispbase/value/Date.h"
#include "dispbase/value/NumberText.h"
#include "platform/com/Variant.h"

namespace dispbase {
namespace {

using com::Variant;

constexpr Locale kEnglish{L'.', L',', false};
constexpr Locale kGerman{L',', L'.', true};

struct Case {
  VarType type;
  const wchar_t* format;
  Variant value;
  const wchar_t* text;
};

void ExpectTexts(const std::vector<Case>& cases, const Locale& locale = kEnglish) {
  for (const Case& c : cases) {
    const ValueText shown = ValueToText(c.value, c.type, {c.format}, locale);
    EXPECT_EQ(shown.text, c.text) << testing::PrintToString(c.format);
    EXPECT_TRUE(shown.fitsType);
  }
}

TEST(ValueTexts, DefaultFormatHasSevenDigits) {
  const std::pair<double, const wchar_t*> cases[] = {{0, L"0.000000"},           {1, L"1.000000"},
                                                     {-12.5, L"-12.50000"},      {100, L"100.0000"},
                                                     {1000, L"1000.000"},        {123456.7, L"123456.7"},
                                                     {1234567.9, L"1234567"},    {12345678, L"1.234568E+07"},
                                                     {0.5, L"0.5000000"},        {0.05, L"0.05000000"},
                                                     {0.0011, L"0.001100000"},   {0.0009, L"9.000000E-04"},
                                                     {-1e300, L"-1.000000E+300"}};
  for (const auto& [value, text] : cases) {
    for (const wchar_t* format : {L"", L"g", L"%G"}) EXPECT_EQ(FormatDouble(value, {format}, kEnglish), text);
  }
}

TEST(ValueTexts, FormatsAreApplied) {
  ExpectTexts({{TYPE_DD_FLOAT, L".2f", Variant(3.14159f), L"3.14"},
               {TYPE_DD_DOUBLE, L"+08.1lf", Variant(2.0), L"+00002.0"},
               {TYPE_DD_DOUBLE, L".3g", Variant(1234.0), L"1.23e+03"},
               {TYPE_DD_DOUBLE, L"lg", Variant(1234.5), L"1234.5"},
               {TYPE_DD_FLOAT, L"%Lg", Variant(0.0009), L"0.0009"},
               {TYPE_DD_INT32, L"hg", Variant(12345678), L"1.23457e+07"},
               {TYPE_DD_DOUBLE, L"f", Variant(1e10), L"1.000000E+10"},
               {TYPE_DD_INT16_FP, L".1f %%", Variant(7), L"7.0 %"},
               {TYPE_DD_FLOAT, L"d", Variant(41.7), L"42"},
               {TYPE_DD_FLOAT, L"d", Variant(1e30), L"1.000000E+30"},
               {TYPE_DD_INT16, L"", Variant(-5), L"-5"},
               {TYPE_DD_INT16, L"", Variant(L"12"), L"12"},
               {TYPE_DD_INT16, L".1f", Variant(5), L"5.0"},
               {TYPE_DD_INT16, L".1f", Variant(5.5), L"5.5"},
               {TYPE_DD_INT32, L".1f", Variant(-3e9), L"-3000000000.0"},
               {TYPE_DD_UINT32, L".1e", Variant(5e9), L"5.0e+09"},
               {TYPE_DD_INT16, L"u", Variant(-5), L"65531"},
               {TYPE_DD_UINT8, L".1f", Variant(-0.0), L"0.0"},
               {TYPE_DD_UINT16, L".0f", Variant(-0.0), L"0"},
               {TYPE_DD_INT32, L"5u", Variant(42), L"   42"},
               {TYPE_DD_INT16, L"d max", Variant(20), L"20 max"},
               {TYPE_DD_INT32, L"X", Variant(-1), L"0xFFFFFFFF"},
               {TYPE_DD_UINT8, L"04x", Variant(171), L"0x00ab"},
               {TYPE_DD_UINT8, L"02Xh", Variant(171), L"ABh"},
               {TYPE_DD_UINT8, L"#x", Variant(31), L"0x1f"},
               {TYPE_DD_UINT16, L"#06X", Variant(171), L"0X00AB"},
               {TYPE_DD_VISIBLE_STR, L"d", Variant(L" tag  "), L" tag"},
               {TYPE_DD_PASSWORD, L"", Variant(L"abc "), L"****"},
               {TYPE_DD_FLOAT, L".1f", Variant(), L""}});
  EXPECT_EQ(FormatDouble(1e10, {L"f", true}, kEnglish), L"10000000000.000000");
}

TEST(ValueTexts, UnsafeFormatsCountAsNone) {
  for (const wchar_t* format : {L"n", L"s", L"%s", L"ls", L"*d", L".*f", L"d%d", L"f%n", L"d %", L"100d",
                                L".100f", L"999999999999d", L"1$d", L"c", L"p", L"%COND%", L"%", L"%%"}) {
    ExpectTexts(
        {{TYPE_DD_FLOAT, format, Variant(1.5), L"1.500000"}, {TYPE_DD_INT32, format, Variant(7), L"7"}});
  }
  EXPECT_EQ(FormatDouble(-1.7e308, {L"99.99f"}, kEnglish).size(), 410u);
}

TEST(ValueTexts, UnsignedValuesAreNeverNegative) {
  ExpectTexts({{TYPE_DD_UINT32, L"", Variant(-1), L"4294967295"},
               {TYPE_DD_UINT32, L"d", Variant(-1), L"4294967295"},
               {TYPE_DD_ULONG, L"ld", Variant(3000000000UL), L"3000000000"},
               {TYPE_DD_UINT32, L".1f", Variant(-1), L"4294967295.0"},
               {TYPE_DD_UINT16, L"", Variant(short{-1}), L"65535"}});
  for (const double negative : {-5.0, -0.3})
    EXPECT_FALSE(ValueToText(Variant(negative), TYPE_DD_UINT8, {L".1f"}).fitsType);
  EXPECT_EQ(ValueToText(Variant(L"many"), TYPE_DD_UINT8, {}), (ValueText{L"", false}));
}

// The SDK may widen the device's bits with the wrong sign. A double or a text is a number, never bits.
TEST(ValueTexts, IntegersAreReadAtTheWidthOfTheirType) {
  ExpectTexts({{TYPE_DD_UINT8, L"", Variant(-1), L"255"},
               {TYPE_DD_UINT8, L"", Variant(short{-1}), L"255"},
               {TYPE_DD_UINT8, L"", Variant(-128), L"128"},
               {TYPE_DD_UINT8, L".1f", Variant(-1), L"255.0"},
               {TYPE_DD_UINT8, L"X", Variant(-1), L"0xFF"},
               {TYPE_DD_UINT16, L"", Variant(-2), L"65534"},
               {TYPE_DD_INDEX, L"", Variant(-1), L"65535"},
               {TYPE_DD_UINT24, L"", Variant(-1), L"16777215"},
               {TYPE_DD_INT8, L"", Variant(255), L"-1"},
               {TYPE_DD_INT8, L"X", Variant(-1), L"0xFF"},
               {TYPE_DD_INT8, L"u", Variant(255), L"255"},
               {TYPE_DD_INT8, L"d", Variant(-128), L"-128"},
               {TYPE_DD_INT16, L"o", Variant(-1), L"177777"},
               {TYPE_DD_INT24, L"06x", Variant(-2), L"0xfffffe"},
               {TYPE_DD_INT32, L"u", Variant(-1), L"4294967295"},
               {TYPE_DD_INT8, L"", Variant(-128), L"-128"},
               {TYPE_DD_INT16, L"", Variant(40000UL), L"-25536"},
               {TYPE_DD_INT24, L"", Variant(0xFFFFFFUL), L"-1"},
               {TYPE_DD_INT32, L"d", Variant(3000000000UL), L"-1294967296"},
               {TYPE_DD_DATE, L"", Variant(-1), L"255.255.2155"}});
  const std::pair<VarType, Variant> cannotHold[] = {
      {TYPE_DD_UINT8, Variant(300)},          {TYPE_DD_UINT8, Variant(-129)},
      {TYPE_DD_UINT8, Variant(-1.0)},         {TYPE_DD_UINT8, Variant(256.0)},
      {TYPE_DD_UINT8, Variant(L"-1")},        {TYPE_DD_UINT16, Variant(70000UL)},
      {TYPE_DD_UINT24, Variant(1 << 24)},     {TYPE_DD_INT8, Variant(256)},
      {TYPE_DD_INT8, Variant(200.0)},         {TYPE_DD_INT16, Variant(-32769)},
      {TYPE_DD_INT32, Variant(5000000000.0)}, {TYPE_DD_DATE, Variant(L"May")},
      {TYPE_DD_UINT8, Variant(-0.3)},         {TYPE_DD_UINT32, Variant(-0.49)}};
  for (const auto& [type, value] : cannotHold) {
    // Under a floating format, a double is a scaled number, which may lie beyond the type.
    const wchar_t* floating = value.vt == VT_R8 ? L"" : L".1f";
    for (const wchar_t* format : {L"", L"d", floating}) {
      EXPECT_EQ(ValueToText(value, type, {format}), (ValueText{L"", false}))
          << type << testing::PrintToString(format);
    }
  }
}

TEST(ValueTexts, SpecialValuesShowTheIeeeTexts) {
  ExpectTexts({{TYPE_DD_FLOAT, L".2f", Variant(NAN), L"IEEE: NOT A NUMBER"},
               {TYPE_DD_DOUBLE, L"", Variant(HUGE_VAL), L"IEEE: +INFINITE"},
               {TYPE_DD_INT32, L"d", Variant(-HUGE_VALF), L"IEEE: -INFINITE"},
               {TYPE_DD_FLOAT, L"", Variant(L"-1.#INF"), L"IEEE: -INFINITE"}});
}

TEST(ValueTexts, FollowTheLocale) {
  const Variant date(0x0F0C64), noDate(0x1E0264);
  ExpectTexts({{TYPE_DD_DATE, L"", date, L"12/15/2000"},
               {TYPE_DD_DATE, L"", noDate, L"30.02.2000"},
               {TYPE_DD_DATE, L"", Variant(0), L"00.00.1900"},
               {TYPE_DD_DATE, L"", Variant(-1), L"255.255.2155"}});
  ExpectTexts({{TYPE_DD_DATE, L"", date, L"15.12.2000"},
               {TYPE_DD_FLOAT, L".1f min.", Variant(1234.5), L"1234,5 min."},
               {TYPE_DD_FLOAT, L"", Variant(0.0009), L"9,000000E-04"}},
              kGerman);

  const Locale german = ReadLocale(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN));
  EXPECT_THAT(german, testing::FieldsAre(L',', L'.', true));
}

TEST(ValueTexts, IgnoreTheLocaleOfTheRuntimeLibrary) {
  ASSERT_TRUE(std::setlocale(LC_NUMERIC, "German"));
  EXPECT_EQ(FormatDouble(1.5, {L".1f"}, kEnglish), L"1.5");
  EXPECT_EQ(FormatDouble(1234567.5, {}, kEnglish), L"1234567");
  EXPECT_EQ(ParseDouble(L"1.5", kEnglish), 1.5);
  std::setlocale(LC_NUMERIC, "C");
}

TEST(NumberTexts, DoublesAreReadWithTheLocalesSeparators) {
  const std::tuple<const wchar_t*, std::optional<double>, std::optional<double>> cases[] = {
      // text, English, German
      {L" 1.5 ", 1.5, {}},
      {L"1,5", {}, 1.5},
      {L"1.234.567", {}, 1234567},
      {L"1,234.5", 1234.5, {}},
      {L"-1.234,5", {}, -1234.5},
      {L"12.34.56", {}, {}},
      {L"1,000e-2", 10, 0.01},
      {L"+2E3", 2000, 2000},
      {L"-0", 0, 0},
      {L".5", 0.5, {}},
      {L".0", 0, {}},
      {L"-,0", {}, 0},
      {L".", {}, {}},
      {L"", {}, {}},
      {L"-", {}, {}},
      {L"e5", {}, {}},
      {L"1e", {}, {}},
      {L"1-2", {}, {}},
      {L"inf", {}, {}},
      {L"0x10", {}, {}},
      {L"1 2", {}, {}}};
  for (const auto& [text, english, german] : cases) {
    EXPECT_EQ(ParseDouble(text, kEnglish), english) << testing::PrintToString(text);
    EXPECT_EQ(ParseDouble(text, kGerman), german) << testing::PrintToString(text);
  }
}

TEST(NumberTexts, AMistakenDecimalSeparatorIsNoThousandsSeparator) {
  for (std::wstring text : {L"0.125", L"-0.125", L"00.125", L"-.125", L"0.125,5", L"0.125e1", L"0.001.000",
                            L"1,2.345", L"1.2,5", L"1.5e3", L"1e0.001"}) {
    EXPECT_EQ(ParseDouble(text, kGerman), std::nullopt) << testing::PrintToString(text);
    for (wchar_t& character : text)
      character = character == L'.' ? L',' : character == L',' ? L'.' : character;
    EXPECT_EQ(ParseDouble(text, kEnglish), std::nullopt) << testing::PrintToString(text);
  }
  EXPECT_EQ(ParseDouble(L"10.125", kGerman), 10125);
  EXPECT_EQ(ParseDouble(L"01.000,125", kGerman), 1000.125);
}

TEST(NumberTexts, IntegersAreDecimalElseHexadecimalAndMustFit) {
  const std::tuple<const wchar_t*, std::optional<long>, std::optional<unsigned long>> cases[] = {
      {L" 010\t", 10, 10},
      {L"0", 0, 0},
      {L"-7", -7, {}},
      {L"ff", 255, 255},
      {L"0x1F", 31, 31},
      {L"", {}, {}},
      {L"1.5", {}, {}},
      {L"0xFFFFFFFF", -1, ULONG_MAX},
      {L"2147483648", {}, 2147483648},
      {L"4294967296", {}, {}},
      {L"99999999999999999999", {}, {}}};
  for (const auto& [text, asSigned, asUnsigned] : cases) {
    EXPECT_EQ(ParseLong(text), asSigned) << testing::PrintToString(text);
    EXPECT_EQ(ParseULong(text), asUnsigned) << testing::PrintToString(text);
  }
}

TEST(NumberTexts, DatesNeedThreeValidFields) {
  for (const wchar_t* text : {L"29.2.2000", L"02/29/2000", L"2-29-2000"})
    EXPECT_EQ(ParseDateText(text), 0x1D0264);
  EXPECT_EQ(ParseDateText(L"31.12.2155"), 0x1F0CFF);
  for (const wchar_t* text :
       {L"29.2.1900", L"29.2.2023", L"31.4.2000", L"1.13.2000", L"0.1.2000", L"1.1.1899", L"1.1.2156", L"1.1",
        L"1.1.2000.", L"1. 1.2000", L"1.+1.2000", L"..", L""}) {
    EXPECT_FALSE(ParseDateText(text)) << testing::PrintToString(text);
  }
}

TEST(SettingTexts, LanguagePartFallsBackToEnglishThenToTheStart) {
  EXPECT_EQ(SelectLanguagePart(L"h|en|hours|de|Stunden", L"de"), L"Stunden");
  EXPECT_EQ(SelectLanguagePart(L"h|en|hours|de|Stunden", L"fr"), L"hours");
  EXPECT_EQ(SelectLanguagePart(L"h|de|Stunden", L""), L"h");
  EXPECT_EQ(SelectLanguagePart(L"|ru|\xF7\xA8\x98", L"ru"), L"\x447\x401\x98");
}

TEST(SettingTexts, BackgroundColorIsHexadecimal) {
  EXPECT_EQ(ParseBackgroundColor(L"0000ff"), RGB(255, 0, 0));
  EXPECT_EQ(ParseBackgroundColor(L"10"), 0x10u);
  for (const wchar_t* text : {L"", L"SYSTEM", L"white"})
    EXPECT_EQ(ParseBackgroundColor(text), kSystemBackground);
}

}  // namespace
}  // namespace dispbase
