#include <gmock/gmock.h>

#include "dispbase/value/ValueRanges.h"
#include "platform/com/Table.h"

namespace dispbase {
namespace {

using com::Variant;
using testing::ElementsAre;

ValueRanges With(VarType type, const std::vector<Variant>& bounds) {
  ValueRanges ranges(type);
  ranges.SetRange(com::MakeList(bounds));
  return ranges;
}

void ExpectChecks(const ValueRanges& ranges, const std::vector<std::wstring>& valid,
                  const std::vector<std::wstring>& invalid, int maxLength = kLongestText) {
  for (const auto& text : valid)
    EXPECT_TRUE(ranges.CheckValueText(text, maxLength, {})) << testing::PrintToString(text);
  for (const auto& text : invalid)
    EXPECT_FALSE(ranges.CheckValueText(text, maxLength, {})) << testing::PrintToString(text);
}

TEST(Ranges, TheTypeSetsTheOuterBounds) {
  ExpectChecks(ValueRanges(TYPE_DD_INT8), {L"-128", L"127"}, {L"-129", L"128", L""});
  ExpectChecks(ValueRanges(TYPE_DD_INT24), {L"-8388608", std::wstring(175, L'0')},
               {L"8388608", std::wstring(176, L'0')});
  ExpectChecks(ValueRanges(TYPE_DD_INDEX), {L"65535", L"00000000001"}, {L"65536", L"000000000001"});
  ExpectChecks(ValueRanges(TYPE_DD_UINT32), {L"4294967295"}, {L"-1", L"4294967296"});
  ExpectChecks(ValueRanges(TYPE_DD_FLOAT), {L"-3.4e38"}, {L"3.5e38", L"+INF", L"IEEE: NOT A NUMBER"});
  ExpectChecks(With(TYPE_DD_FLOAT, {}), {L"+INF", L"IEEE: -INFINITE"}, {L"x"});
  ExpectChecks(ValueRanges(TYPE_DD_DATE), {L"1.1.2000"}, {L"today"});
  ExpectChecks(ValueRanges(TYPE_DD_TIME), {L"anything"}, {});
}

TEST(Ranges, BoundsComeInPairsAndEmptyOnesAreOpen) {
  ValueRanges ranges = With(TYPE_DD_INT8, {Variant(), Variant(-100), Variant(), Variant(), Variant(L"1"),
                                           Variant(2.0), Variant(100), Variant(), Variant(50)});
  EXPECT_THAT(ranges.Pairs(), ElementsAre(Range{-128, -100}, Range{1, 2}, Range{100, 127}));
  ExpectChecks(ranges, {L"-100", L"1", L"2", L"127"}, {L"-99", L"0", L"3", L"50"});

  ranges.SetRange(Variant(5));
  EXPECT_EQ(ranges.Pairs().size(), 3u);
  ranges.SetRange(com::MakeList<Variant>({}));
  ExpectChecks(ranges, {L"50"}, {});

  EXPECT_THAT(With(TYPE_DD_UINT32, {Variant(0), Variant(-1)}).Pairs(), ElementsAre(Range{0, 4294967295}));
  // A bound is a number, not a value of the device: one that rounds to 0 is 0, not the whole type.
  for (const double zero : {-0.3, -0.5, -0.0}) {
    EXPECT_THAT(With(TYPE_DD_UINT8, {Variant(0.0), Variant(zero)}).Pairs(), ElementsAre(Range{0, 0})) << zero;
  }
}

TEST(Ranges, ASinglePrecisionBoundAdmitsItsOwnText) {
  ExpectChecks(With(TYPE_DD_FLOAT, {Variant(0.1f), Variant(0.7f)}), {L"0.1", L"0.7"},
               {L"0.0999999", L"0.7000001"});
}

TEST(Ranges, LimitTheLengthOfTexts) {
  ExpectChecks(With(TYPE_DD_VISIBLE_STR, {Variant(2), Variant()}), {L"ab", L"abcd"}, {L"a", L"abcde"}, 4);
  ExpectChecks(ValueRanges(TYPE_DD_VISIBLE_STR_PACKED), {L" A_"}, {L"a", L"`", L"\t"});
  EXPECT_EQ(MaxTextLength(TYPE_DD_VISIBLE_STR_PACKED, 48), 8);
  EXPECT_EQ(MaxTextLength(TYPE_DD_PASSWORD, 48), 6);
}

}  // namespace
}  // namespace dispbase
