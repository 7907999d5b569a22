// What a selection shows: menus, history, navigation buttons, label, validity and write permission.
#include "tests/frame/FrameTest.h"

namespace frame_test {
namespace {

using testing::HasSubstr;
using Displays = FrameTest;

TEST_F(Displays, EntersAndLeavesMenusAlongTheTree) {
  Start();
  frame.Expand("Setup");
  frame.Expand("Output");
  frame.Select("Damping");
  EXPECT_THAT(TakeMenuCalls(), ElementsAre("LeaveMenu Basic", "EnterMenu Setup", "EnterMenu Output"));
  frame.Select("About");
  EXPECT_THAT(TakeMenuCalls(), ElementsAre("LeaveMenu Output", "LeaveMenu Setup", "EnterMenu About"));
  frame.Select("Output");
  frame.Select("Plot");
  EXPECT_THAT(TakeMenuCalls(), ElementsAre("LeaveMenu About", "EnterMenu Setup", "EnterMenu Output",
                                           "LeaveMenu Output", "LeaveMenu Setup"));
}

TEST_F(Displays, EvictsTheDisplayThatWasShownLongestAgo) {
  DescribeDevice({{"MaxMRUdisplays", "2"}});
  Start();
  const HWND basic = frame.Display();
  frame.Select("About");
  const HWND about = frame.Display();
  frame.Select("Basic");
  EXPECT_EQ(frame.Display(), basic);
  EXPECT_FALSE(IsWindowVisible(about));

  frame.Select("Setup");
  EXPECT_EQ(CachedDisplays(), 2u);
  EXPECT_TRUE(IsWindow(basic));
  EXPECT_FALSE(IsWindow(about));
  EXPECT_THAT(sdk->Observed(L"Tag", sim::kOnline), IsEmpty());
}

TEST_F(Displays, ACacheOfOneReplacesTheShownDisplay) {
  DescribeDevice({{"MaxMRUdisplays", "1"}});
  Start();
  frame.Select("About");
  frame.Select("Basic");
  EXPECT_EQ(CachedDisplays(), 1u);
  EXPECT_THAT(DisplayTexts(), HasSubstr("4.20|"));
}

TEST_F(Displays, TwoModulesWithOneDisplayIdEachShowTheirOwn) {
  Start();
  frame.SelectTab(1);
  frame.Select("Extra");
  EXPECT_EQ(frame.DisplayLabel(), "OtherPage");
  EXPECT_THAT(DisplayTexts(), testing::AllOf(HasSubstr("|12|"), Not(HasSubstr("4.20|"))));
  frame.SelectTab(0);
  frame.Select("About");
  frame.Select("Basic");
  EXPECT_THAT(DisplayTexts(), HasSubstr("4.20|"));
}

TEST_F(Displays, AClickOnTheSelectedItemBringsItsDisplayBack) {
  Start();
  auto clickBasic = [&] {
    RECT label{};
    ListView_GetItemRect(frame.Tree(), frame.Row("Basic"), &label, LVIR_LABEL);
    test::Click(frame.Tree(), {label.left + 4, label.top + 4});
    return test::PumpUntil([&] { return frame.DisplayLabel() == "BasicPage"; });
  };
  frame.Command(WM_DISPLAYMODULE, L"Plot");
  EXPECT_TRUE(clickBasic());

  frame.SelectTab(1);
  frame.Select("Extra");
  frame.SelectTab(0);
  EXPECT_EQ(frame.DisplayLabel(), "OtherPage");
  EXPECT_TRUE(clickBasic());
}

TEST_F(Displays, NavigationButtonsLeadToTheTargetsOfTheShownDisplay) {
  Start();
  const std::pair<command::Id, const char*> steps[] = {
      {command::kGoBack, "Basic"},      // no target
      {command::kGoHome, "Basic"},      // a display that no item shows
      {command::kGoForward, "Output"},  // below a collapsed menu
      {command::kGoBack, "Basic"},      // item 0
      {command::kGoLast, "About"},     {command::kGoForward, "About"}, {command::kGoStart, "Basic"},
      {command::kGoLast, "About"},     {command::kGoHome, "Setup"},
  };
  for (const auto& [button, item] : steps) {
    frame.Command(button);
    EXPECT_EQ(frame.Selected(), item) << button;
    EXPECT_EQ(frame.DisplayLabel(), std::string(item) + "Page");
  }
}

TEST_F(Displays, TheLabelShowsThePathWhenTheModuleHasADivider) {
  DescribeDevice({{"SetHorizontalNavigationPathDivider", " / "}});
  Start(L"StartupMenuPath=Main/Setup/Output/Limit");
  EXPECT_EQ(frame.DisplayLabel(), "SetupPage / OutputPage / LimitPage");
  frame.SetLanguage(L"de");
  EXPECT_EQ(frame.DisplayLabel(), "deSetupPage / deOutputPage / deLimitPage");
}

TEST_F(Displays, AMenuPassesOverEntriesWhoseDisplayIsInvalid) {
  Start(L"StartupMenuPath=Main/Setup/Output");
  frame.Select("About");
  sdk->Set(L"HasOutput", sim::Fact::Validity, false);
  EXPECT_THAT(frame.Rows(), Not(Contains("Damping")));
  frame.Select("Output");
  EXPECT_EQ(frame.DisplayLabel(), "LimitPage");

  frame.Select("About");
  sdk->Set(L"HasOutput", sim::Fact::Validity, true);
  frame.Select("Output");
  EXPECT_EQ(frame.DisplayLabel(), "OutputPage");
  EXPECT_EQ(SendMessageW(frame.Window(), WM_DISPLAYVALIDITYRESET, -1, 0), E_FAIL);
}

TEST_F(Displays, ASelectionDuringABuildIsShownAfterIt) {
  Start();
  Inside("Activate Tag:1", [&] { frame.Select("Setup"); });
  frame.Select("About");
  EXPECT_EQ(frame.Selected(), "Setup");
  EXPECT_EQ(frame.DisplayLabel(), "SetupPage");
  EXPECT_THAT(TakeMenuCalls(),
              ElementsAre("LeaveMenu Basic", "EnterMenu About", "LeaveMenu About", "EnterMenu Setup"));
}

TEST_F(Displays, ASelectionThatHadToWaitDoesNotReplaceALaterOne) {
  Start();
  Inside("EnterMenu Setup", [&] { frame.Select("About"); });
  com::Query<ISTDGUIModuleNavigateCB>(frame.module)->Navigate(com::Bstr(L"Main/Setup/Output"));
  EXPECT_EQ(frame.Selected(), "Output");
  EXPECT_EQ(frame.DisplayLabel(), "OutputPage");
}

TEST_F(Displays, AnInputIsEndedBeforeItsMenuIsLeft) {
  Start(L"StartupMenuPath=Main/Setup/Output");
  SetFocus(Inputs().at(0));
  test::PressKey(VK_END);
  test::Type(L"7");
  frame.Command(command::kGoBack);
  EXPECT_THAT(sdk->journal.TakeCalls({"EndItem", "LeaveMenu"}),
              ElementsAre("EndItem Output/Damping", "LeaveMenu Output", "LeaveMenu Setup"));
}

// The SDK may let reports and input through inside a field's call: what they select waits for its end.
TEST_F(Displays, ASelectionInsideAFieldsCallIsShownAfterIt) {
  Start(L"StartupMenuPath=Main/Setup/Output");
  TakeMenuCalls();
  Inside("BeginItem Output/Damping", [&] { frame.Select("About"); });
  SetFocus(Inputs().at(0));
  EXPECT_TRUE(test::PumpUntil([&] { return frame.DisplayLabel() == "AboutPage"; }));
  EXPECT_THAT(sdk->journal.TakeCalls({"BeginItem", "EndItem", "EnterMenu", "LeaveMenu"}),
              ElementsAre("BeginItem Output/Damping", "EndItem Output/Damping", "LeaveMenu Output",
                          "LeaveMenu Setup", "EnterMenu About"));
  EXPECT_THAT(sdk->journal.TakeViolations(), testing::IsEmpty());
}

// The end of an input whose focus goes inside its own call waits for that call, as the selection does.
TEST_F(Displays, AnEndThatWaitedForAFieldsCallComesBeforeItsMenuIsLeft) {
  Start(L"StartupMenuPath=Main/Setup/Output");
  TakeMenuCalls();
  Inside("BeginItem Output/Damping", [&] {
    SetFocus(frame.Tree());
    frame.Select("About");
  });
  SetFocus(Inputs().at(0));
  EXPECT_TRUE(test::PumpUntil([&] { return frame.DisplayLabel() == "AboutPage"; }));
  test::Pump();
  EXPECT_THAT(sdk->journal.TakeCalls({"BeginItem", "EndItem", "EnterMenu", "LeaveMenu"}),
              ElementsAre("BeginItem Output/Damping", "EndItem Output/Damping", "LeaveMenu Output",
                          "LeaveMenu Setup", "EnterMenu About"));
  EXPECT_THAT(sdk->journal.TakeViolations(), IsEmpty());
}

TEST_F(Displays, ADisplayOfTwoMenusWritesInTheOneThroughWhichItWasReached) {
  DescribeDevice({},
                 "<MENU MENU_REF='More' PARDIS_REF='AboutPage'/><MENU_DEC MENU_ID='More'>"
                 "<VARIABLE_NAV VAR_REF='Tag' PARDIS_REF='AboutPage'/></MENU_DEC>");
  Start();
  for (const char* menu : {"About", "More", "About"}) {
    frame.Select(menu);
    SetFocus(Inputs().at(0));
    test::Type(L"x");
    test::PressKey(VK_RETURN);
  }
  SetFocus(frame.Tree());
  EXPECT_THAT(sdk->journal.TakeCalls({"BeginItem", "ProcessItem", "EndItem"}),
              ElementsAre("BeginItem About/Tag", "ProcessItem About/Tag BSTR x", "EndItem About/Tag",
                          "BeginItem More/Tag", "ProcessItem More/Tag BSTR x", "EndItem More/Tag",
                          "BeginItem About/Tag", "ProcessItem About/Tag BSTR x", "EndItem About/Tag"));
}

class Permission : public FrameTest {
 protected:
  bool Writable() const { return !Inputs().empty(); }
};

TEST_F(Permission, NeedsAUserLevelAndAnUnlockedDataSet) {
  Start();
  EXPECT_TRUE(Writable());
  sdk->Set(sim::kLockState, 1);
  EXPECT_FALSE(Writable());
  sdk->Set(sim::kUserLevel, 0);
  sdk->Set(sim::kLockState, 0);
  EXPECT_FALSE(Writable());
  frame.Select("About");  // built meanwhile
  EXPECT_FALSE(Writable());

  EXPECT_EQ(
      sdk->Tell(
          "OnChange",
          [&] { return com::Query<ISDKObserverCallback>(frame.module)->OnChange(0, com::Variant(L"high")); }),
      DISP_E_TYPEMISMATCH);
  EXPECT_FALSE(Writable());
  sdk->Set(sim::kUserLevel, L"2");
  EXPECT_TRUE(Writable());
  frame.Select("Basic");  // hidden meanwhile
  EXPECT_TRUE(Writable());
}

TEST_F(Permission, HoldsFromTheStartAndReachesADisplayUnderConstruction) {
  sdk->Set(sim::kUserLevel, 0);
  Start();
  EXPECT_FALSE(Writable());
  sdk->Set(sim::kUserLevel, 3);
  Inside("Activate Tag:1", [&] { sdk->Set(sim::kLockState, 1); });
  frame.Select("About");
  EXPECT_FALSE(Writable());
}

// The SDK may run a dialog inside any call, and the user can go on typing meanwhile.
TEST_F(Permission, ItsLossHoldsAtOnceWhileTheFrameOrTheDisplayIsInACall) {
  Start(L"LockGui=all|StartupMenuPath=Main/Setup/Output");
  int attempts = 0;
  auto tryToWrite = [&](HWND input, const std::function<void()>& withdraw) {
    SetFocus(input);
    test::PressKey(VK_END);
    test::Type(L"7");
    withdraw();
    test::PressKey(VK_RETURN);
    EXPECT_THAT(sdk->TakeWrites(), IsEmpty()) << attempts;
    ++attempts;
  };

  Inside("Deactivate Basic:5", [&] { tryToWrite(Inputs().at(0), [&] { sdk->Set(sim::kLockState, 1); }); });
  frame.SetLanguage(L"de");
  sdk->Set(sim::kLockState, 0);

  // Here the display itself is at work, on a field that has come back, and cannot rebuild the others yet.
  sdk->Set(L"Limit", sim::Fact::Validity, false);
  const HWND input = Inputs().at(0);
  Inside("Activate Limit:1", [&] { tryToWrite(input, [&] { sdk->LockGUI(*frame.module, true); }); });
  SendMessageW(frame.Window(), WM_ITEMCOLLAPSED, 0, 8);  // so that the call is not the tree's
  sdk->Set(L"Limit", sim::Fact::Validity, true);
  EXPECT_EQ(attempts, 2);
  test::Pump();  // the field with the focus has its item begun, and is rebuilt from the message loop
  EXPECT_FALSE(Writable());
}

TEST_F(Permission, LockGuiTakesItOnlyWhenTheInitStringSaysAll) {
  Start();
  sdk->LockGUI(*frame.module, true);
  EXPECT_TRUE(Writable());
  sdk->LockGUI(*frame.module, false);

  frame.Initialize(L"LockGui=All");
  test::Pump();
  sdk->LockGUI(*frame.module, true);
  EXPECT_FALSE(Writable());
  sdk->LockGUI(*frame.module, false);
  EXPECT_TRUE(Writable());
}

}  // namespace
}  // namespace frame_test
