/*
 * Checks two rules without creating a field: how a sequence of icon states is mapped, and how a
 * module's features become header settings. The state cases send a whole list through one rule
 * object, because an answer depends on the states before it. The header cases describe the device
 * anew for each list of features.
 */
#include "staticdisplay/rules/HeaderSettings.h"
#include "staticdisplay/rules/StateRule.h"
#include "tests/staticdisplay/StaticTest.h"

namespace staticdisplay {
namespace {

using testing::ElementsAre;

constexpr int kUnchanged = -1;

// An answer without a state is recorded as -1, so the result stays as long as the input.
std::vector<int> Shown(const StateRule::Situation& situation, const std::vector<int>& states) {
  StateRule rule;
  std::vector<int> shown;
  for (const int state : states) {
    const auto next = rule.Apply(static_cast<IconState>(state), situation);
    shown.push_back(next ? static_cast<int>(*next) : kUnchanged);
  }
  return shown;
}

TEST(StaticRules, StatesAreRememberedAndMapped) {
  // The first 99 brings back 7, not 15 or 17, so those two are shown but not remembered. 40 is
  // remembered, as the second 99 shows.
  EXPECT_THAT(Shown({.channel = 1}, {6, 7, 15, 17, 99, 40, 99}), ElementsAre(6, 7, 15, 17, 7, 40, 40));
  // Here 6 and 7 both map to 5, so a 7 straight after a 6 changes nothing.
  EXPECT_THAT(Shown({.channel = 0}, {6, 7, 15, 99, 2, 7}), ElementsAre(5, kUnchanged, 15, 5, 2, 5));
  EXPECT_THAT(Shown({.inHeader = true}, {13, 9, 15, 99}), ElementsAre(13, kUnchanged, kUnchanged, 13));
  EXPECT_THAT(Shown({.outOfRange = true}, {0, 1, 2, 8, 9, 12, 18, -5}),
              ElementsAre(15, 1, 15, 8, 9, 15, 14, 14));
  EXPECT_THAT(Shown({.outOfRange = true, .communicationFailed = true}, {12}), ElementsAre(8));
}

using HeaderFeatures = test::StaticTest;

TEST_F(HeaderFeatures, HaveDefaultsForWhatCannotBeRead) {
  auto read = [&](const std::vector<std::pair<std::string, std::string>>& features) {
    DescribeDevice(features);
    return ReadHeaderSettings(model.Get(), L"Main", 7);
  };
  // The twelve digits spell 150 and still leave the weight unset.
  EXPECT_THAT(read({{"HeaderBackgroundColor", "SYSTEM"}, {"HeaderLabelFontWeightPercent", "000000000150"}}),
              testing::FieldsAre(L"PseudoHeaderMenu", false, false, std::nullopt, std::nullopt));
  EXPECT_THAT(read({{"PseudoHeaderMenuName", "Top"},
                    {"AddFunctionIdToPseudoHeaderMenu", "Enabled"},
                    {"HeaderBackgroundColor", "0"},
                    {"HeaderLabelFontWeightPercent", "bold"}}),
              testing::FieldsAre(L"Top7", false, false, 0u, std::nullopt));
}

}  // namespace
}  // namespace staticdisplay
