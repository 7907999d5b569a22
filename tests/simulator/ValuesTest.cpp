#include <regex>

#include "platform/com/Bstr.h"
#include "platform/com/Table.h"
#include "platform/text/Encoding.h"
#include "simulator/values/Formula.h"
#include "tests/common/DeviceTest.h"

namespace {

using sim::Fact;

class ValuesTest : public test::DeviceTest {
 protected:
  void Load(const char* file) { instrument.emplace(*sdk, sim::ReadValues(file)); }

  // The elements of a list stand between bars.
  std::string Get(const std::wstring& id, Fact fact = Fact::Value, int channel = sim::kOnline) {
    const auto value = sdk->facts.Get({id, fact, channel});
    if (!value) return "nothing";
    const auto list = com::ReadList<com::Variant>(*value);
    if (!list) return sim::Describe(*value);
    std::string text;
    for (const com::Variant& element : *list) text += "|" + sim::Describe(element);
    return text;
  }

  void Process(const wchar_t* id, const com::Variant& value = {}) {
    const auto processing = sdk->DDProcessing();
    const auto menu = sdk->Item(L"Menu", sim::kOnline), item = sdk->Item(id, sim::kOnline);
    processing->EnterMenu(menu.Get(), 0);
    processing->BeginItem(menu.Get(), item.Get(), 0);
    processing->ProcessItem(menu.Get(), item.Get(), value, nullptr);
    processing->EndItem(menu.Get(), item.Get(), 0);
    processing->LeaveMenu(menu.Get(), 0);
  }
};

TEST_F(ValuesTest, EachSettingGivesItsFact) {
  Load(
      "\xEF\xBB\xBF# a comment\r\n\r\n"
      "A,B value=-1.5 unit=°C range=-40..85.5,100..110 state=\"9 17 Too hot\" # another\r\n"
      "C value=\"No. #1: a b\" valid=0 handling=r format=.2f label=key\n"
      "D value=2024-03-18 items=1,4 keys=1:a,2:b type=27 icon=3\n"
      "E value=4294967295\n"
      "offline: E value=-7");
  const std::tuple<const wchar_t*, Fact, const char*> expected[] = {
      {L"A", Fact::Value, "R8 -1.5"},
      {L"B", Fact::Unit, "BSTR °C"},
      {L"B", Fact::Ranges, "|R8 -40|R8 85.5|R8 100|R8 110"},
      {L"B", Fact::Status, "|I4 9|I4 17|BSTR Too hot"},
      {L"C", Fact::Value, "BSTR No. #1: a b"},
      {L"C", Fact::Validity, "BOOL 0"},
      {L"C", Fact::Handling, "I4 1"},
      {L"C", Fact::Format, "BSTR .2f"},
      {L"C", Fact::LabelRef, "BSTR key"},
      {L"C", Fact::Unit, "nothing"},
      {L"D", Fact::Value, "I4 1180540"},
      {L"D", Fact::ValidItems, "|I4 1|I4 4"},
      {L"D", Fact::ValidItemKeys, "|BSTR 1:a|BSTR 2:b"},
      {L"D", Fact::Type, "I4 27"},
      {L"D", Fact::Icon, "I4 3"},
      {L"E", Fact::Value, "UI4 4294967295"}};
  for (const auto& [id, fact, text] : expected) EXPECT_EQ(Get(id, fact), text);
  EXPECT_EQ(Get(L"E", Fact::Value, sim::kOffline), "I4 -7");
}

TEST_F(ValuesTest, AMalformedLineIsReportedWithItsNumber) {
  const std::pair<std::string, std::string> cases[] = {
      {"B", "expected IDs and then settings"},
      {"value=1 unit=m", "expected IDs and then settings"},
      {"B, unit=m", "'B,' holds an empty ID"},
      {"B unit", "'unit' lacks its '='"},
      {"B colour=red", "'colour' is no setting"},
      {"B value=1,5", "'1,5' is no number"},
      {"B value=", "'' is no integer"},
      {"B value=4294967296", "'4294967296' is no integer"},
      {"B value=\"open", "a quote is not closed"},
      {"B range=5", "'5' is no range such as 0..30"},
      {"B handling=x", "'x' is not r, w or rw"},
      {"B scale=0", "'0' is not above 0"},
      {"when A B unit=m", "'when' lacks its ':'"},
      {"never: B unit=m", "'never:' is not online:, offline:, when FORMULA: or on ID:"},
      {"on Test: B unit=m", "'on' can only set a value"},
      {"when B = 1: A unit=m", "'B' has no value"},
      {"B follows=B+1", "'B' has no value"},
      {"B follows=(A", "')' is missing"},
      {"B follows=A+", "a number or a name is missing"},
      {"B follows=A)", "unexpected ')'"},
      {"B follows=cos(A)", "unknown function 'cos'"}};
  for (const auto& [line, reason] : cases) {
    EXPECT_THAT([&] { sim::ReadValues("A value=1\n# comment\n" + line); },
                testing::ThrowsMessage<sim::ValuesError>("line 3: " + reason));
  }
}

TEST_F(ValuesTest, FormulasFollowTheUsualPrecedence) {
  const sim::Names none = [](const std::string&) { return std::nullopt; };
  const std::pair<const char*, double> cases[] = {
      {"1 + 2 * 3", 7}, {"8 - 2 - 1", 5}, {"8 / 2 / -2", -2}, {"(1 + 2) * 3", 9},
      {"1 + 1 = 2", 1}, {"2 < 1.5", 0},   {"2 > 1", 1},       {"max(1, min(5, 3)) + sin(0)", 3}};
  for (const auto& [formula, value] : cases) EXPECT_EQ(sim::Evaluate(formula, none), value) << formula;
}

TEST_F(ValuesTest, TheDeviceFollowsTimeWritesAndMethods) {
  Load(R"(Unit value=0
          Span value=2.0 range=0..4 unit=m
          Level value=0 follows="Span * 10 + time"
          when Unit = 1: Span unit=cm scale=100
          on Zero: Span value=0.0
          on Defaults: reset
          on 101: upload
          on 104: pause)");
  instrument->SetTime(3);
  EXPECT_EQ(Get(L"Level") + Get(L"Level", Fact::Value, sim::kOffline), "I4 23I4 20");

  Process(L"Unit", com::Variant(1));
  EXPECT_EQ(Get(L"Span") + Get(L"Span", Fact::Ranges) + Get(L"Span", Fact::Unit),
            "R8 200|R8 0|R8 400BSTR cm");
  Process(L"Span", com::Variant(350.0));
  EXPECT_EQ(Get(L"Level"), "I4 38");
  EXPECT_EQ(Get(L"Span", Fact::Value, sim::kOffline), "R8 2");
  sdk->CallFunction(com::Bstr(L"101"), nullptr);
  EXPECT_EQ(Get(L"Span", Fact::Value, sim::kOffline), "R8 350");

  Process(L"Zero");
  EXPECT_EQ(Get(L"Span"), "R8 0");
  Process(L"Defaults");
  EXPECT_EQ(Get(L"Span") + Get(L"Span", Fact::Unit), "R8 2BSTR m");

  for (const char* level : {"I4 23", "I4 25"}) {
    sdk->CallFunction(com::Bstr(L"104"), nullptr);
    instrument->SetTime(5);
    EXPECT_EQ(Get(L"Level"), level);
  }
}

TEST_F(ValuesTest, EveryVariableOfTheExampleHasAValueInItsRange) {
  UseExample();
  const std::string description = test::ReadFile(std::filesystem::path(sdk->directory) / "vortil.xml");
  const std::regex declaration("<VAR_DEC VAR_ID=\"(\\w+)\"");
  int count = 0;
  for (std::sregex_iterator match(description.begin(), description.end(), declaration), end; match != end;
       ++match, ++count) {
    SCOPED_TRACE(match->str(1));
    const std::wstring id = text::FromUtf8(match->str(1));
    const auto value = sdk->facts.Get({id, Fact::Value, sim::kOffline});
    ASSERT_TRUE(value);
    if (const auto ranges = sdk->facts.Get({id, Fact::Ranges, sim::kOffline})) {
      const auto bounds = *com::ReadList<double>(*ranges);
      EXPECT_THAT(*com::ToDouble(*value), testing::AllOf(testing::Ge(bounds[0]), testing::Le(bounds[1])));
    }
  }
  EXPECT_GT(count, 30);
  const std::string level = Get(L"Level");
  instrument->SetTime(1);
  EXPECT_NE(Get(L"Level"), level);
}

}  // namespace
