// The tree that the frame fills, and the registrations that keep it current.
#include "tests/frame/FrameTest.h"

namespace frame_test {
namespace {

using sim::Fact;
using Tree = FrameTest;

std::string More(const std::vector<std::string>& variables) {
  std::string menu = "<MENU MENU_REF='More' PARDIS_REF='SetupPage'/><MENU_DEC MENU_ID='More'>";
  for (const std::string& id : variables)
    menu += "<VARIABLE_NAV VAR_REF='" + id + "' PARDIS_REF='SetupPage'/>";
  return menu + "</MENU_DEC>";
}

TEST_F(Tree, StartsWithTheTabsTheRootMenusAndTheFirstDisplay) {
  frame.Start();
  EXPECT_THAT(frame.Tabs(), ElementsAre("Main", "Other"));
  EXPECT_THAT(frame.Rows(), ElementsAre("Basic", "Setup", "About"));
  EXPECT_EQ(frame.Selected(), "Basic");
  EXPECT_EQ(frame.DisplayLabel(), "BasicPage");
  EXPECT_THAT(TakeMenuCalls(), ElementsAre("EnterMenu Basic"));
}

TEST_F(Tree, ShowsLiveValuesAsTheirTypesAsk) {
  Start();
  frame.Expand("Basic");
  EXPECT_EQ(frame.Value("Level"), "4.20 m");
  EXPECT_EQ(frame.Value("Mode"), "On ---");
  EXPECT_EQ(frame.Value("Secret"), "*** ---");
  sdk->Set(L"Level", 17.456);
  sdk->Set(L"Mode", 0);
  sdk->Set(L"Run", 3);
  EXPECT_EQ(frame.Value("Level"), "17.46 m");
  EXPECT_EQ(frame.Value("Mode"), "Off ---");
  EXPECT_EQ(frame.Value("Run"), "");

  frame.Expand("About");
  EXPECT_EQ(frame.Value("Tag"), "----- ---");
}

TEST_F(Tree, ObservesAnItemOnlyWhileItCanBeSeen) {
  Start();
  EXPECT_THAT(sdk->Observed(L"Setup", sim::kOnline),
              ElementsAre(Fact::Validity, Fact::Icon, Fact::MenuItems));
  EXPECT_THAT(sdk->Observed(L"Mode", sim::kOnline), IsEmpty());
  const size_t registrations = sdk->facts.Registered().size();

  frame.Expand("Basic");
  const size_t expanded = sdk->facts.Registered().size();
  SendMessageW(frame.Window(), WM_ITEMEXPANDED, 0, 2);
  EXPECT_EQ(sdk->facts.Registered().size(), expanded);
  // A further expansion renews value and unit.
  EXPECT_THAT(sdk->Observed(L"Mode", sim::kOnline), ElementsAre(Fact::Validity, Fact::Value, Fact::Unit));
  EXPECT_THAT(sdk->Observed(L"Run", sim::kOnline), ElementsAre(Fact::Value, Fact::Validity));

  frame.Collapse("Basic");
  EXPECT_EQ(sdk->facts.Registered().size(), registrations);
}

TEST_F(Tree, AnItemRegistersSwitchesOnAndEndsItsBindingsInTheirOrder) {
  DescribeDevice({},
                 "<MENU MENU_REF='More' PARDIS_REF='SetupPage'/><MENU_DEC MENU_ID='More'>"
                 "<VARIABLE_NAV VAR_REF='Shape' PARDIS_REF='OutputPage'/></MENU_DEC>");
  // The calls that name one of `items`, and those of the label module that name none.
  const auto take = [&](const std::vector<std::string>& items) {
    std::vector<std::string> calls = sdk->journal.TakeCalls(
        {"Advise", "Activate", "Deactivate", "Unadvise", "Register", "RequestLabel", "Cancel", "Unregister"});
    std::erase_if(calls, [&](const std::string& call) {
      return call != "Unregister" && std::ranges::none_of(items, [&](const std::string& item) {
               return call.find(" " + item) != std::string::npos;
             });
    });
    return calls;
  };
  frame.Start(L"LabelModuleID=LabelModule");
  // A menu's icon is switched on before its label and menu are registered.
  EXPECT_THAT(take({"More"}),
              ElementsAre("Advise More:5", "RequestLabel More", "Advise More:22", "Activate More:22",
                          "Advise More:12", "Activate More:5", "Activate More:12"));

  frame.Expand("More");
  const std::vector<std::string> shape = {"Shape", "HasOutput", "GUI"};
  EXPECT_THAT(take(shape),
              ElementsAre("Advise Shape:1", "Advise Shape:15", "Advise Shape:9", "Advise Shape:5",
                          "Register GUI", "RequestLabel Shape", "Advise Shape:11", "Advise HasOutput:5",
                          "Activate Shape:1", "Activate Shape:15", "Activate Shape:9", "Activate Shape:5",
                          "Activate Shape:11", "Activate HasOutput:5"));

  // Reported again, the item renews its value and unit; the others are on already.
  com::Query<ISTDGUIModuleNavigateCB>(frame.module)->Navigate(com::Bstr(L"Main/More"));
  test::Pump();
  EXPECT_THAT(take(shape), ElementsAre("Unadvise Shape:1", "Advise Shape:1", "Unadvise Shape:15",
                                       "Advise Shape:15", "Activate Shape:1", "Activate Shape:15"));

  frame.Collapse("More");
  EXPECT_THAT(take(shape),
              ElementsAre("Deactivate Shape:1", "Deactivate Shape:15", "Deactivate Shape:9",
                          "Deactivate Shape:5", "Deactivate Shape:11", "Deactivate HasOutput:5",
                          "Unadvise Shape:1", "Unadvise Shape:15", "Unadvise Shape:9", "Unadvise Shape:5",
                          "Unadvise Shape:11", "Unadvise HasOutput:5", "Cancel Shape", "Unregister"));
}

TEST_F(Tree, AnOfflineFunctionShowsTheDataSet) {
  sdk->Set(L"Level", Fact::Value, 1.5, sim::kOffline);
  Start(L"", 4);
  frame.Expand("Basic");
  EXPECT_EQ(frame.Value("Level"), "1.50 m");
  EXPECT_EQ(sdk->processing.EnteredMenus().at(0).channel, sim::kOffline);
}

TEST_F(Tree, FollowsValidityMenuReportsAndIcons) {
  Start();
  frame.Expand("Basic");
  sdk->Set(L"Mode", Fact::Validity, L"0");
  sdk->Set(L"Basic", Fact::MenuItems,
           sim::MenuItems({{L"Level"}, {L"Mode"}, {L"Secret", sim::MenuItem::kHidden}}));
  EXPECT_THAT(frame.Rows(), ElementsAre("Basic", "Level", "Setup", "About"));
  sdk->Set(L"Mode", Fact::Validity, 7);
  sdk->Set(L"Mode", 0);
  EXPECT_EQ(frame.Value("Mode"), "Off ---");

  sdk->Set(L"About", Fact::Icon, 0x10002);
  LVITEMW item{.mask = LVIF_IMAGE, .iItem = frame.Row("About")};
  ListView_GetItem(frame.Tree(), &item);
  EXPECT_EQ(item.iImage, 2);
}

TEST_F(Tree, TheDeviceChoosesLabelAndItemsOfAConditionalEnumeration) {
  DescribeDevice({}, More({"Shape"}));
  sdk->Set(L"Shape", 2);
  sdk->Set(L"Shape", Fact::LabelRef, L"tank");
  Start();
  frame.Expand("More");
  EXPECT_EQ(frame.Value("Tank"), "Flat ---");
  sdk->Set(L"Shape", Fact::ValidItemKeys, sim::ValidItemKeys({L"1:round"}));
  EXPECT_EQ(frame.Value("Tank"), " ---");
  sdk->Set(L"Shape", Fact::ValidItemKeys, sim::ValidItemKeys({L"1:round", L"2:flat"}));
  EXPECT_EQ(frame.Value("Tank"), "Flat ---");
  frame.SetLanguage(L"de");
  EXPECT_EQ(frame.Value("deTank"), "Flat ---");
}

TEST_F(Tree, PlaceholdersShowTheVariablesThatTheDeviceReports) {
  DescribeDevice({}, More({"Count", "__1", "__2"}));
  sdk->Set(L"More", Fact::MenuItems, sim::MenuItems({{L"Count"}, {L"Level"}}));
  Start();
  frame.Expand("More");
  EXPECT_THAT(frame.Rows(), ElementsAre("Basic", "Setup", "About", "More", "Count", "Level"));
  EXPECT_EQ(frame.Value("Level"), "4.20 m");

  sdk->Set(L"More", Fact::MenuItems, sim::MenuItems({{L"Count"}, {L"Damping"}, {L"Mode"}}));
  sdk->Set(L"Level", 9.0);
  EXPECT_EQ(frame.Value("Damping"), "5 ---");
  frame.SetLanguage(L"de");
  EXPECT_EQ(frame.Value("deMode"), "deOn ---");
}

TEST_F(Tree, APlaceholderTakesTheLabelThatTheDeviceChoosesForItsVariable) {
  DescribeDevice({}, More({"Count", "__1"}));
  sdk->Set(L"Shape", Fact::LabelRef, L"tank");
  sdk->Set(L"More", Fact::MenuItems, sim::MenuItems({{L"Count"}, {L"Shape"}}));
  Start();
  frame.Expand("More");
  EXPECT_THAT(frame.Rows(), ElementsAre("Basic", "Setup", "About", "More", "Count", "Tank"));
}

TEST_F(Tree, AModuleBesidePlaceholdersStaysThoughTheDeviceDoesNotReportIt) {
  DescribeDevice(
      {},
      "<MENU MENU_REF='More' PARDIS_REF='SetupPage'/><MENU_DEC MENU_ID='More'>"
      "<VARIABLE_NAV VAR_REF='__1' PARDIS_REF='SetupPage'/><MODULE_NAV MOD_REF='Plot'/></MENU_DEC>");
  sdk->Set(L"More", Fact::MenuItems, sim::MenuItems({{L"Level"}}));
  Start();
  frame.Expand("More");
  EXPECT_THAT(frame.Rows(), ElementsAre("Basic", "Setup", "About", "More", "Level", "Plot"));
  sdk->Set(L"More", Fact::MenuItems, sim::MenuItems({{L"Mode"}}));
  EXPECT_THAT(frame.Rows(), ElementsAre("Basic", "Setup", "About", "More", "Mode", "Plot"));
}

TEST_F(Tree, AMenuThatContainsItselfIsNotEnteredAgain) {
  DescribeDevice({},
                 "<MENU MENU_REF='More'/><MENU_DEC MENU_ID='More'><MENU MENU_REF='Inner'/></MENU_DEC>"
                 "<MENU_DEC MENU_ID='Inner'><MENU MENU_REF='More'/></MENU_DEC>");
  Start();
  frame.Select("More");
  SendMessageW(GetParent(frame.Tree()), WM_CHAR, VK_MULTIPLY, 0);
  EXPECT_THAT(frame.Rows(), ElementsAre("Basic", "Setup", "About", "More", "Inner", "More"));
  ListView_SetItemState(frame.Tree(), 5, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  EXPECT_THAT(TakeMenuCalls(), ElementsAre("LeaveMenu Basic", "EnterMenu More", "EnterMenu Inner"));
}

TEST_F(Tree, TakesLabelsFromTheLabelModule) {
  sdk->labels.Set(L"Mode", L"Operation");
  Start(L"LabelModuleID=LabelModule");
  const size_t clients = sdk->labels.Clients();
  frame.Expand("Basic");
  sdk->labels.Set(L"About", L"Nameplate");
  EXPECT_THAT(frame.Rows(),
              ElementsAre("Basic", "Level", "Operation", "Secret", "Run", "Setup", "Nameplate"));
  frame.Collapse("Basic");
  EXPECT_EQ(sdk->labels.Clients(), clients);
}

// Shutdown inside the end of an item's label request ends the registrations of the label module as well.
TEST_F(Tree, AShutdownWhileALabelRequestEndsEndsTheLabelClients) {
  Start(L"LabelModuleID=LabelModule");
  frame.Expand("Basic");
  sdk->journal.onCall = [&](const sim::Call& call) {
    if (call.operation != "Cancel") return S_OK;
    sdk->journal.onCall = nullptr;
    sdk->Shutdown(*frame.module);
    return S_OK;
  };
  frame.Collapse("Basic");
  EXPECT_FALSE(sdk->journal.onCall);
  EXPECT_THAT(sdk->journal.TakeViolations(), IsEmpty());
  EXPECT_THAT(sdk->Leftovers(), IsEmpty());
}

TEST_F(Tree, AnItemThatIsReportedAgainAsksALabelModuleThatCameLate) {
  sdk->labels.Set(L"Basic", L"First steps");
  Start();
  frame.Initialize(L"LabelModuleID=LabelModule");
  test::Pump();
  SendMessageW(frame.Window(), WM_ITEMEXPANDED, 0, 0);
  EXPECT_THAT(frame.Rows(), Contains("First steps"));
}

TEST_F(Tree, AResultThatIsNoObjectIsNoLabelModule) {
  Start(L"LabelModuleID=LabelModule");
  const size_t clients = sdk->labels.Clients();
  EXPECT_EQ(
      sdk->Tell(
          "OnResultObject",
          [&] { return com::Query<ISDKAsyncStatus>(frame.module)->OnResultObject(com::Variant(0x1234)); }),
      S_OK);
  frame.Expand("Basic");
  EXPECT_EQ(sdk->labels.Clients(), clients);
}

TEST_F(Tree, OpensTheStartPathAndThePathsOfModules) {
  Start(L"StartupMenuPath=Main/Setup/Output");
  EXPECT_EQ(frame.Selected(), "Output");
  EXPECT_EQ(frame.DisplayLabel(), "OutputPage");
  com::Query<ISTDGUIModuleNavigateCB>(frame.module)->Navigate(com::Bstr(L"Other/Extra"));
  EXPECT_EQ(frame.DisplayLabel(), "OtherPage");
}

}  // namespace
}  // namespace frame_test
