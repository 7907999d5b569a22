#include "dispbase/accessor/EnumDtmObject.h"
#include "platform/com/Object.h"
#include "tests/common/DeviceTest.h"

namespace dispbase {
namespace {

using com::Variant;
using testing::ElementsAre;

class DeafSink : public com::Object<ISDKObserverCallback> {
  STDMETHODIMP OnChange(long, VARIANT) override { return S_OK; }
};

class Accessor : public test::DeviceTest {
 protected:
  void Read(const std::string& type, const std::string& content = "", const std::string& texts = "") {
    Describe(test::MainModule("") + test::Variable("V", type, 32, content),
             test::English("GLOBAL", "<ID NAME='V'>" + texts + "</ID>"));
    accessor.ReadParameterTypeInfo(L"V", PAR_VARIABLE, model.Get());
  }
  ValueText Text(long value) { return accessor.ValueToDisplayText(Variant(value)); }

  CEnumDtmObject accessor;
};

TEST_F(Accessor, ShowsOnlyTheValidItems) {
  Read("DD_ENUM8", "<ENUM_ITEM VALUE='1' DDSTRING='a'/><ENUM_ITEM VALUE='2' DDSTRING='b'/>",
       "<ENUM ID='1' LEGEND='(1)'>One</ENUM><ENUM ID='2'>Two</ENUM>");
  auto length = [](const std::wstring& text) { return static_cast<int>(text.size()); };
  EXPECT_EQ(Text(1), ValueText{L" (1) One"});
  EXPECT_EQ(Text(3), (ValueText{L"", false}));
  EXPECT_EQ(accessor.GetMaxTextWidth(length), 8);

  EXPECT_FALSE(accessor.SetValidItems(sim::ValidItems({2}), ConditionalItems::ByKey));
  EXPECT_TRUE(accessor.SetValidItems(sim::ValidItems({2, 9}), ConditionalItems::ByValue));
  accessor.ReadEnumItems(L"V", model.Get());
  EXPECT_FALSE(Text(1).fitsType);
  EXPECT_EQ(Text(2), ValueText{L" Two"});
  EXPECT_EQ(accessor.GetMaxTextWidth(length), 4);

  accessor.SetValidItems(sim::ValidItemKeys({L"1:a ", L"2:a", L"2:", L":b", L"2"}), ConditionalItems::ByKey);
  EXPECT_THAT(accessor.Items().Current(), ElementsAre(testing::Field(&EnumItem::value, 1)));
}

TEST_F(Accessor, ReadsAnItemAtTheWidthOfItsType) {
  const auto items = [](std::initializer_list<const char*> values) {
    std::string xml;
    for (const char* value : values) xml += std::string("<ENUM_ITEM VALUE='") + value + "'/>";
    return xml;
  };
  Read("DD_ENUM32", items({"1", "4294967295"}), "<ENUM ID='1'>One</ENUM><ENUM ID='4294967295'>All</ENUM>");
  for (const Variant& all : {Variant(4294967295UL), Variant(-1), Variant(4294967295.0)})
    EXPECT_EQ(accessor.ValueToDisplayText(all), ValueText{L" All"});
  EXPECT_EQ(accessor.ValueToState(Variant(4294967295UL)), IconState::RedLamp);

  Read("DD_BIT_ENUM32", items({"1", "2147483648"}),
       "<ENUM ID='1'>low</ENUM><ENUM ID='2147483648'>top</ENUM>");
  EXPECT_EQ(accessor.ValueToDisplayText(Variant(0x80000001UL)), ValueText{L" top"});

  Read("DD_ENUM8", items({"1", "255"}), "<ENUM ID='1'>One</ENUM><ENUM ID='255'>All</ENUM>");
  for (const Variant& all : {Variant(255), Variant(-1), Variant(short{-1})})
    EXPECT_EQ(accessor.ValueToDisplayText(all), ValueText{L" All"});
  for (const Variant& none : {Variant(4294967295UL), Variant(511), Variant(-1.0)}) {
    EXPECT_EQ(accessor.ValueToDisplayText(none), (ValueText{L"", false}));
    EXPECT_EQ(accessor.ValueToState(none), std::nullopt);
  }

  // The description may give the item its 8 bits with a sign, and the device may name it either way.
  Read("DD_ENUM8", items({"1", "-1"}), "<ENUM ID='1'>One</ENUM><ENUM ID='-1'>All</ENUM>");
  for (const Variant& all : {Variant(255), Variant(-1), Variant(short{-1})})
    EXPECT_EQ(accessor.ValueToDisplayText(all), ValueText{L" All"});
  EXPECT_EQ(accessor.ValueToDisplayText(Variant(511)), (ValueText{L"", false}));
  accessor.SetValidItems(sim::ValidItems({255}), ConditionalItems::ByValue);
  EXPECT_THAT(accessor.Items().Current(), ElementsAre(testing::Field(&EnumItem::value, -1)));
  EXPECT_EQ(accessor.ValueToDisplayText(Variant(1)), (ValueText{L"", false}));
}

TEST(EnumItems, TheHighestSharedBitNamesABitEnumeration) {
  CEnumItemList list;
  list.SetItems({{L"low", 1}, {L"top", LONG_MIN}, {L"middle", 4}});
  EXPECT_EQ(list.FindByBits(5)->text, L" middle");
  EXPECT_EQ(list.FindByBits(-1)->text, L" top");
  EXPECT_EQ(list.FindByBits(2), nullptr);
}

TEST_F(Accessor, ChoosesALampByType) {
  using enum IconState;
  const std::tuple<const char*, std::optional<IconState>, std::optional<IconState>, std::optional<IconState>>
      cases[] = {// type; for 0, for 2 and for a word
                 {"DD_FLOAT", YellowLamp, YellowLamp, YellowLamp},
                 {"DD_UINT8", GreenLamp, RedLamp, {}},
                 {"DD_ENUM8", GreenLamp, RedLamp, {}},
                 {"DD_BIT_ENUM8", GreenLamp, RedLamp, YellowLamp},
                 {"DD_VISIBLE_STR", RedLamp, RedLamp, RedLamp}};
  for (const auto& [type, zero, two, word] : cases) {
    Read(type);
    EXPECT_EQ(accessor.ValueToState(Variant(0)), zero) << type;
    EXPECT_EQ(accessor.ValueToState(Variant(2)), two) << type;
    EXPECT_EQ(accessor.ValueToState(Variant(L"word")), word) << type;
    EXPECT_EQ(accessor.ValueToState(Variant()), std::nullopt) << type;
  }
}

TEST_F(Accessor, WritesOnlyInsideABegunItemAndEndsItWhenDisconnected) {
  Read("DD_FLOAT");
  accessor.Attach(L"V", sdk->Unknown(), com::Make<DeafSink>()->Unknown(), 1);
  accessor.SetDDProcessing(sdk->DDProcessing().Get());
  EXPECT_FALSE(accessor.BeginMethod(1));
  const auto menu = sdk->Item(L"Menu", 1);
  accessor.SetDDMenuID(menu.Get(), L"Menu", 1);
  sdk->DDProcessing()->EnterMenu(menu.Get(), 0);
  sdk->journal.TakeCalls();

  EXPECT_FALSE(accessor.WriteVariant(Variant(1), 1, nullptr));
  EXPECT_FALSE(accessor.BeginMethod(0));
  EXPECT_TRUE(accessor.BeginMethod(1));
  EXPECT_FALSE(accessor.BeginMethod(1));
  EXPECT_TRUE(accessor.WriteVariant(Variant(25.0), 1, nullptr));
  EXPECT_TRUE(accessor.WriteVariant(Variant(3UL), 1, nullptr));
  accessor.Disconnect();
  EXPECT_THAT(sdk->journal.TakeCalls(),
              ElementsAre("BeginItem Menu/V", "ProcessItem Menu/V R8 25", "ProcessItem Menu/V UI4 3",
                          "EndItem Menu/V", "Unadvise V:1"));
  sdk->DDProcessing()->LeaveMenu(menu.Get(), 0);
}

// Without a parameter of the SDK the link is one argument, which nothing of the description may end.
TEST(HelpLinks, FollowAnchorTypeAndParameter) {
  const wchar_t* all = L"[HELPFILEPATHNAME] /t \"[HELPTOPIC]\" /m [HELPMENUID]";
  const std::tuple<AnchorType, const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*> cases[] = {
      // anchor type, parameter, ID, topic; the link's parameters
      {kNO, L"", L"V", L"t", L"\"help.htm\""},
      {kEQTOHELPTOPIC, L"", L"V", L"t", L"\"help.htm#t\""},
      {kEQTOHELPTOPIC, L"", L"V", L"", L""},
      {kEQTOHELPTOPIC, L"", L"V", L"t\" /x \"", L""},
      {kEQTOHELPTOPIC, L"", L"V", L"t\\", L""},
      {kEQTOID, L"", L"Limit_12", L"t", L"\"help.htm#Limit\""},
      {kEQTOID, L"", L"Limit12", L"t", L"\"help.htm#Limit12\""},
      {kEQTOID, L"", L"_12", L"t", L"\"help.htm#_12\""},
      {kEQTOID, L"", L"Limit_", L"t", L"\"help.htm#Limit_\""},
      {kEQTOID, L"", L"V\"_1", L"t", L""},
      {kEQTOID, all, L"V_1", L"t", L"help.htm /t \"V\" /m Setup"},
      {kEQTOHELPTOPIC, all, L"V", L"a\" /x \"b", L"help.htm /t \"\" /m Setup"},
      {kNO, all, L"V", L"t", L"help.htm /t \"[HELPTOPIC]\" /m [HELPMENUID]"},
      // Where the SDK's parameter leaves a placeholder outside quotes, a blank, a tab or an operator of the
      // command interpreter would end the argument there too.
      {kEQTOHELPTOPIC, L"/c echo [HELPTOPIC]", L"V", L"a b", L"/c echo "},
      {kEQTOHELPTOPIC, L"/c echo [HELPTOPIC]", L"V", L"a\tb", L"/c echo "},
      {kEQTOHELPTOPIC, L"/c echo [HELPTOPIC]", L"V", L"x&calc", L"/c echo "},
      {kEQTOHELPTOPIC, L"/c echo [HELPTOPIC]", L"V", L"x|calc", L"/c echo "},
      {kEQTOHELPTOPIC, L"/c echo [HELPTOPIC]", L"V", L"x^>out", L"/c echo "},
      {kEQTOHELPTOPIC, L"/c echo [HELPTOPIC]", L"V", L"%PATH%", L"/c echo "},
      {kEQTOID, L"/c echo [HELPTOPIC]", L"V&calc", L"t", L"/c echo "},
      {kEQTOHELPTOPIC, L"/c echo [HELPTOPIC]", L"V", L"Setup.Limits-2", L"/c echo Setup.Limits-2"}};
  for (const auto& [anchor, parameter, id, topic, expected] : cases) {
    const HelpLink link = MakeHelpLink({L"help.htm", anchor, L"", parameter, id, topic, L"Setup"});
    EXPECT_EQ(link.file, L"IEXPLORE.exe");
    EXPECT_EQ(link.parameters, expected) << id << " " << topic;
  }

  // A device directory with blanks.
  const HelpLink spaced =
      MakeHelpLink({L"C:\\Program Files\\Dev\\help.htm", kEQTOID, L"", L"", L"V", L"", L"Setup"});
  EXPECT_EQ(spaced.parameters, L"\"C:\\Program Files\\Dev\\help.htm#V\"");
  EXPECT_EQ(MakeHelpLink({L"", kNO, L"", L"", L"V", L"", L""}).parameters, L"");
  EXPECT_EQ(MakeHelpLink({L"help.htm", kEQTOID, L"hh.exe", all, L"V", L"", L"a\"b"}).parameters,
            L"help.htm /t \"V\" /m ");
  EXPECT_EQ(MakeHelpLink({L"help.htm", kEQTOID, L"cmd.exe", all, L"V", L"", L"Setup&calc"}).parameters,
            L"help.htm /t \"V\" /m ");
}

}  // namespace
}  // namespace dispbase
