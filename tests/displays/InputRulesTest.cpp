// The plain rules of the controls that write: validation, its hints, the status icon and the outcome of a
// write.
#include <gmock/gmock.h>

#include <cmath>

#include "dispbase/writing/AsyncStatus.h"
#include "dispbase/writing/InputState.h"
#include "displays/edit/InputHints.h"
#include "platform/text/Encoding.h"
#include "simulator/sdk/Fact.h"

namespace {

using namespace displays;
using dispbase::Locale;

// Runs the functions behind the writing controls against tables of inputs, without a window or a
// device. Most tests go through Judge, which folds the verdict and the value of ValidateInput into
// one string, and through ExpectAll, which checks a table of such strings under one locale. The
// last three tests address ErrorText, InputState and MapAsyncStatus directly. The two locales are
// named explicitly because number texts are read differently under them, while integers, dates and
// plain texts have to give the same result under both.
const Locale kEnglish =
    dispbase::ReadLocale(MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT));
const Locale kGerman = dispbase::ReadLocale(MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT));

// Both ends of a range belong to it: with {0.5, 30}, the texts 0.5 and 30 pass while 0.4999 and
// 30.0001 do not.
InputRules WithRanges(VarType type, const std::vector<std::pair<double, double>>& ranges) {
  InputRules rules{type};
  rules.ranges.SetRange(sim::Ranges(ranges));
  return rules;
}

// The value that would be written, or why there is none.
std::string Judge(const std::wstring& text, const InputRules& rules, const Locale& locale = kEnglish) {
  const auto [verdict, value] = ValidateInput(text, rules, locale);
  // The numeric value of the verdict is the index, so the strings must stay in the order of the
  // enumeration. The first entry is only a placeholder, since Valid takes the other branch, and a
  // verdict numbered 5 or higher would read past the end.
  const char* const kReasons[] = {"", "invalid", "out of range", "no date", "not allowed"};
  // Describe puts the variant type before the value, as in "I4 -7", so a comparison also fails
  // when the right number would be written with the wrong type.
  return verdict == Verdict::Valid ? sim::Describe(value) : kReasons[static_cast<int>(verdict)];
}

// An aggregate, so a table row can be written as nested braces. The expected string is either the
// described value or one of the reasons in Judge.
struct Case {
  InputRules rules;
  std::wstring text;
  std::string expected;
};

void ExpectAll(const std::vector<Case>& cases, const Locale& locale) {
  for (const auto& [rules, text, expected] : cases) {
    // The type and the text go into the message because one failing line here serves every row of
    // every table.
    EXPECT_EQ(Judge(text, rules, locale), expected) << "type " << rules.type << ": " << text::ToUtf8(text);
  }
}

// Each type is tried at its two bounds and one step beyond them, under both locales.
TEST(InputRules, EveryIntegerTypeEndsAtItsBounds) {
  const struct {
    VarType type;
    // A long has 32 bits on Windows, so the step above 4294967295 and the one below -2147483648
    // need the wider type.
    long long lowest, highest;
  } kTypes[] = {{TYPE_DD_INT8, -128, 127},
                {TYPE_DD_INT16, -32768, 32767},
                {TYPE_DD_INT24, -8388608, 8388607},
                {TYPE_DD_INT32, -2147483648, 2147483647},
                {TYPE_DD_UINT8, 0, 255},
                {TYPE_DD_UINT16, 0, 65535},
                {TYPE_DD_INDEX, 0, 65535},
                {TYPE_DD_UINT24, 0, 16777215},
                {TYPE_DD_UINT32, 0, 4294967295},
                {TYPE_DD_ULONG, 0, 4294967295}};
  for (const Locale& locale : {kEnglish, kGerman}) {
    for (const auto& [type, lowest, highest] : kTypes) {
      // The sign of the type decides the variant type, not its width: the INT8 bound gives "I4
      // -128" and the INDEX bound gives "UI4 65535".
      const std::string tag = lowest < 0 ? "I4 " : "UI4 ";
      // For the unsigned types the text below the lowest bound is "-1", which has to be refused
      // and not wrapped round to the highest value. Empty text is the one input here that counts
      // as invalid and not as out of range.
      ExpectAll({{{type}, std::to_wstring(lowest), tag + std::to_string(lowest)},
                 {{type}, std::to_wstring(highest), tag + std::to_string(highest)},
                 {{type}, std::to_wstring(lowest - 1), "out of range"},
                 {{type}, std::to_wstring(highest + 1), "out of range"},
                 {{type}, L"", "invalid"}},
                locale);
    }
  }
}

TEST(InputRules, AnIntegerIsDecimalDigitsAndNothingElse) {
  // Malformed integers are reported as out of range, unlike malformed floating numbers. The last
  // two texts are 2^32 + 1 and 2^64 + 1: a parser that dropped the upper bits would read both as 1
  // and accept them.
  for (const wchar_t* text : {L"12a", L"0x10", L"1.5", L"1,000", L"1e2", L"-", L" ", L"--1", L"1 2",
                              L"4294967297", L"18446744073709551617"}) {
    ExpectAll({{{TYPE_DD_INT32}, text, "out of range"}, {{TYPE_DD_UINT32}, text, "out of range"}}, kEnglish);
  }
  // The second range reaches beyond the type on purpose. 128 lies within 10 to 500 but not within
  // INT8, so a value has to satisfy both limits.
  const InputRules gaps = WithRanges(TYPE_DD_INT8, {{-5, -1}, {10, 500}});
  // Leading blanks and zeros are accepted, but the length of the text is limited: 174 zeros and a
  // 9 make 175 characters and pass, one more zero fails. The unsigned type takes 11 characters and
  // refuses 12, although both texts mean 10.
  ExpectAll({{{TYPE_DD_INT8}, L"  -007", "I4 -7"},
             {{TYPE_DD_INT8}, std::wstring(174, L'0') + L"9", "I4 9"},
             {{TYPE_DD_INT8}, std::wstring(175, L'0') + L"9", "out of range"},
             {{TYPE_DD_UINT8}, L"00000000010", "UI4 10"},
             {{TYPE_DD_UINT8}, L"000000000010", "out of range"},
             {gaps, L"-1", "I4 -1"},
             {gaps, L"0", "out of range"},
             {gaps, L"10", "I4 10"},
             {gaps, L"128", "out of range"}},
            kEnglish);
}

TEST(InputRules, AFloatingNumberIsReadWithTheUsersSeparators) {
  // The same text may be valid in both locales with different values: "1.250" is 1.25 in English
  // and 1250 in German, where the dot groups thousands. A number too large even for a double, such
  // as 1e999, is out of range and not invalid.
  const struct {
    const wchar_t* text;
    const char *english, *german;
  } kCases[] = {{L"1.5", "R8 1.5", "invalid"},
                {L"1,5", "invalid", "R8 1.5"},
                {L"1,234.5", "R8 1234.5", "invalid"},
                {L"-1.234.567,5", "invalid", "R8 -1234567.5"},
                {L"1.250", "R8 1.25", "R8 1250"},
                {L" -2e3 ", "R8 -2000", "R8 -2000"},
                {L"", "invalid", "invalid"},
                {L"-", "invalid", "invalid"},
                {L"1e", "invalid", "invalid"},
                {L"12a", "invalid", "invalid"},
                {L"+INF", "invalid", "invalid"},
                {L"nan", "invalid", "invalid"},
                {L"1e999", "out of range", "out of range"}};
  // The integer types with the suffix FP behave as floating types here. Even TYPE_DD_UINT8_FP
  // takes -1234567.5, so the integer in the name sets no bounds and the result is an R8.
  for (const VarType type :
       {TYPE_DD_FLOAT, TYPE_DD_DOUBLE, TYPE_DD_INT8_FP, TYPE_DD_INT16_FP, TYPE_DD_INT24_FP, TYPE_DD_INT32_FP,
        TYPE_DD_UINT8_FP, TYPE_DD_UINT16_FP, TYPE_DD_UINT24_FP, TYPE_DD_UINT32_FP}) {
    for (const auto& [text, english, german] : kCases) {
      ExpectAll({{{type}, text, english}}, kEnglish);
      ExpectAll({{{type}, text, german}}, kGerman);
    }
  }
  // Only TYPE_DD_FLOAT is held to the limits of single precision, about 3.40282E+38: 3.4028e38
  // still fits and 3.4029e38 does not, while the double type takes 1.7e308.
  const InputRules ranged = WithRanges(TYPE_DD_FLOAT, {{0.5, 30}});
  ExpectAll({{{TYPE_DD_FLOAT}, L"-3.4028e38", "R8 -3.4028E+38"},
             {{TYPE_DD_FLOAT}, L"-3.4029e38", "out of range"},
             {{TYPE_DD_FLOAT}, L"3.4029e38", "out of range"},
             {{TYPE_DD_DOUBLE}, L"1.7e308", "R8 1.7E+308"},
             {ranged, L"0.5", "R8 0.5"},
             {ranged, L"0.4999", "out of range"},
             {ranged, L"30", "R8 30"},
             {ranged, L"30.0001", "out of range"}},
            kEnglish);
}

TEST(InputRules, IeeeTextsPassTheRangesWhereTheyAreAllowed) {
  // Infinity lies outside 0 to 1, so these texts are accepted only if the range check is passed
  // over for them.
  InputRules rules = WithRanges(TYPE_DD_FLOAT, {{0, 1}});
  rules.allowsIeeeTexts = true;
  auto read = [&](const wchar_t* text) { return com::ToDouble(ValidateInput(text, rules).value).value(); };
  EXPECT_EQ(read(L"+INF"), HUGE_VAL);
  EXPECT_EQ(read(L"IEEE: +INFINITE"), HUGE_VAL);
  EXPECT_EQ(read(L"-INF"), -HUGE_VAL);
  EXPECT_EQ(read(L"IEEE: -INFINITE"), -HUGE_VAL);
  // A NaN is unequal even to itself, so the bits are compared. That also pins the exact pattern: a
  // quiet NaN with a clear sign and no further payload.
  EXPECT_EQ(std::bit_cast<uint64_t>(read(L"IEEE: NOT A NUMBER")), 0x7FF8000000000000u);
  // The special texts are matched with their case; in lower case the same text is an ordinary
  // malformed number.
  EXPECT_EQ(Judge(L"+inf", rules), "invalid");
}

TEST(InputRules, DatesAndTexts) {
  // Day, month and year are packed into one integer, with the year counted from 1900 in the lowest
  // byte. 1 February 1900 gives 65536 + 512 + 0 = 66048. One byte ends at 255, which is why 2155
  // is the last year accepted.
  auto date = [](int day, int month, int year) {
    return "I4 " + std::to_string(day * 65536 + month * 256 + year - 1900);
  };
  const InputRules visible{.type = TYPE_DD_VISIBLE_STR, .maxTextLength = 4};
  const InputRules packed{.type = TYPE_DD_VISIBLE_STR_PACKED, .maxTextLength = 4};
  // For a password the range limits the length of the text, here two to three characters. A text
  // that is too short or too long is then "not allowed", whereas the other text types report "out
  // of range" beyond maxTextLength.
  const InputRules password = WithRanges(TYPE_DD_PASSWORD, {{2, 3}});
  for (const Locale& locale : {kEnglish, kGerman}) {
    ExpectAll({{{TYPE_DD_DATE}, L"1.2.1900", date(1, 2, 1900)},
               {{TYPE_DD_DATE}, L"12/31/2155", date(31, 12, 2155)},
               {{TYPE_DD_DATE}, L"02-29-2000", date(29, 2, 2000)},
               {{TYPE_DD_DATE}, L"29.02.2100", "no date"},
               {{TYPE_DD_DATE}, L"31.12.1899", "no date"},
               {{TYPE_DD_DATE}, L"1.1.2156", "no date"},
               {{TYPE_DD_DATE}, L"", "no date"},
               {visible, L"", "BSTR "},
               {visible, L" a\u00FF ", "BSTR  a\u00FF "},
               {visible, L"abcde", "out of range"},
               {visible, L"\u0100", "not allowed"},
               {visible, L"a\x1F", "not allowed"},
               {packed, L" A9_", "BSTR  A9_"},
               {packed, L"`", "not allowed"},
               {password, L"a", "not allowed"},
               {password, L"a*c", "BSTR a*c"},
               {password, L"abcd", "not allowed"}},
              locale);
  }
}

TEST(InputRules, AnErrorIsExplainedWithWhatIsAllowed) {
  // Stands in for the real texts: an identifier loses its first eight characters and comes back in
  // angle brackets, so the expected strings show which texts were asked for and in what order. An
  // identifier shorter than eight characters would make substr throw.
  const HintSource source{[](std::wstring_view id) { return L'<' + std::wstring(id.substr(8)) + L'>'; },
                          [](double bound) { return std::to_wstring(static_cast<int>(bound)); }};
  const InputRules packed{.type = TYPE_DD_VISIBLE_STR_PACKED, .maxTextLength = 8};
  const InputRules password{.type = TYPE_DD_PASSWORD, .maxTextLength = 4};
  // Invalid gives no hint even where a range is known. A single range follows its heading on the
  // same line, several ranges get a line each, and a type without ranges gets the bare sentence.
  // For texts the maximum length stands between two parts of a sentence.
  const std::tuple<Verdict, InputRules, const wchar_t*> kCases[] = {
      {Verdict::Invalid, WithRanges(TYPE_DD_FLOAT, {{1, 2}}), L""},
      {Verdict::OutOfRange, {TYPE_DD_INT8}, L"<OutOfRange>"},
      {Verdict::OutOfRange, WithRanges(TYPE_DD_FLOAT, {{1, 2}}), L"<OutOfRange>\r\n\r\n<Range>1 .. 2"},
      {Verdict::OutOfRange, WithRanges(TYPE_DD_UINT8, {{1, 2}, {5, 6}}),
       L"<OutOfRange>\r\n\r\n<Ranges>\r\n1 .. 2\r\n5 .. 6"},
      {Verdict::NoDate, {TYPE_DD_DATE}, L"<OutOfRange>\r\n\r\n<DateFormat>"},
      {Verdict::OutOfRange, packed, L"<OutOfRange>\r\n\r\n<RangeTo>8<RangeRest>"},
      {Verdict::NotAllowedText, packed,
       L"<InvalidCharacter>\r\n<CharactersAllowed>\r\n\r\n<RangeTo>8<RangeRest>"},
      {Verdict::NotAllowedText, password,
       L"<InvalidCharacter>\r\n<Ascii8BitAllowed>\r\n\r\n<RangeTo>4<RangeRest>"}};
  for (const auto& [verdict, rules, text] : kCases) EXPECT_EQ(ErrorText(verdict, rules, source), text);
}

TEST(InputRules, TheIconSpeaksOfAHeldInputAndThenOfTheDeviceAgain) {
  constexpr int kStays = -1;
  // In the first row 17 holds the icon: the 9 that arrives meanwhile is not shown, but 99 brings
  // it out. On channel 0 both 6 and 7 appear as 5, so a 7 right after a 6 changes nothing. With
  // the out-of-range mark, 4 and 16 come out as 15, while 1, 8 and 9 pass unchanged.
  const struct {
    int channel;
    bool outOfRange;
    std::vector<int> applied, shown;
  } kCases[] = {
      {1, false, {4, 17, 9, 15, 99}, {4, 17, kStays, 15, 9}},
      {1, false, {4, 15, 2, 16, 6, 7}, {4, 15, kStays, 16, 6, 7}},
      {0, false, {6, 7, 17, 99, 4, 7}, {5, kStays, 17, 5, 4, 5}},
      {1, true, {15, 4, 1, 8, 9, 42, 17, 15, 2, 16, 99}, {15, 15, 1, 8, 9, 14, 17, 15, kStays, 15, 15}}};
  for (const auto& [channel, outOfRange, applied, expected] : kCases) {
    // Each row needs a fresh state, because an answer depends on the numbers applied before it.
    dispbase::InputState state;
    state.SetOutOfRange(outOfRange);
    std::vector<int> shown;
    for (const int number : applied) {
      // Apply answers with nothing when the icon is to stay. That is mapped to IconState::None,
      // whose number the table calls kStays.
      shown.push_back(static_cast<int>(
          state.Apply(dispbase::IconState{number}, channel).value_or(dispbase::IconState::None)));
    }
    EXPECT_EQ(shown, expected);
  }
}

TEST(InputRules, OnlyAFinishedWriteWithATrueResultHasSucceeded) {
  using enum dispbase::Outcome;
  // The result matters for codes 5 and 6 alone. Codes -1, 3 and 4 fail even with a true result,
  // and 0, 1, 2 and 7 give no outcome either way.
  const std::tuple<long, dispbase::Outcome, dispbase::Outcome> kCases[] = {
      {-1, Failed, Failed},   {0, None, None},        {1, None, None},
      {2, None, None},        {3, Failed, Failed},    {4, Failed, Failed},
      {5, Failed, Succeeded}, {6, Failed, Succeeded}, {7, None, None}};
  for (const auto& [code, withoutResult, withResult] : kCases) {
    EXPECT_EQ(dispbase::MapAsyncStatus(code, false), withoutResult) << code;
    EXPECT_EQ(dispbase::MapAsyncStatus(code, true), withResult) << code;
  }
}

}  // namespace
