// What a selection shows: menus, history, navigation buttons, label, validity and write permission.
#include "interfaces/DisplayDlg.h"
#include "platform/ax/CompositeControl.h"
#include "platform/text/Encoding.h"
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

// A device answers a write late, and the user may type on and go elsewhere meanwhile. Each way of leaving a
// display waits for the answer and for what was typed after it, and leaves the menu last.
enum class Input { Number, Choice, Password };
enum class Way { TreeRow, NavigationBar, CacheOfOne, ModuleCommand };
struct Departure {
  const char* name;
  Input input;
  Way way;
};

class Departing : public FrameTest {
 protected:
  // Gives the number of answers that the device then owes, and the calls that are to follow from here.
  std::pair<int, std::vector<std::string>> Enter(Input input) {
    auto typeOver = [&](HWND box, const wchar_t* text) {
      SetFocus(box);
      SendMessageW(box, EM_SETSEL, 0, -1);
      test::Type(text);
    };
    switch (input) {
      case Input::Number:
        Start(L"StartupMenuPath=Main/Setup/Output");
        sdk->replies.timing = sim::Timing::Later;
        typeOver(Inputs().at(0), L"7");
        test::Type(L"3");
        return {2,
                {"ProcessItem Output/Damping I4 7", "ProcessItem Output/Damping I4 73",
                 "EndItem Output/Damping", "LeaveMenu Output", "LeaveMenu Setup"}};
      case Input::Choice:
        Start(L"StartupMenuPath=Main/Setup");
        sdk->replies.timing = sim::Timing::Later;
        SetFocus(test::Descendants(frame.Display(), L"ComboBox").at(0));
        test::PressKey(VK_UP);
        return {1, {"ProcessItem Setup/Mode I4 0", "EndItem Setup/Mode", "LeaveMenu Setup"}};
      case Input::Password:
        Start();
        sdk->replies.timing = sim::Timing::Later;
        typeOver(Inputs().at(0), L"xyz");
        test::PressKey(VK_RETURN);
        test::Type(L"q");  // which waits for Enter
        return {1, {"ProcessItem Basic/Secret BSTR xyz", "EndItem Basic/Secret", "LeaveMenu Basic"}};
    }
    return {};
  }
  void Leave(Way way) {
    switch (way) {
      case Way::TreeRow:
      case Way::CacheOfOne: return frame.Select("About");
      case Way::NavigationBar: frame.Command(command::kGoBack); return;
      case Way::ModuleCommand: frame.Command(WM_DISPLAYMODULE, L"Plot"); return;
    }
  }
};

class Leaving : public Departing, public testing::WithParamInterface<Departure> {};

const Departure kDepartures[] = {
    {"ATreeRow", Input::Number, Way::TreeRow},
    {"TheNavigationBar", Input::Number, Way::NavigationBar},
    {"TheHistoryOfOne", Input::Number, Way::CacheOfOne},
    {"AModuleCommand", Input::Number, Way::ModuleCommand},
    {"AChoice", Input::Choice, Way::TreeRow},
    {"APassword", Input::Password, Way::TreeRow},
};

TEST_P(Leaving, WaitsForTheWriteOfAFieldAndForWhatWasTypedAfterIt) {
  DescribeDevice({{"DisplayConfirmation", "Disabled"},
                  {"MaxMRUdisplays", GetParam().way == Way::CacheOfOne ? "1" : "10"}});
  const auto [answers, calls] = Enter(GetParam().input);
  const HWND left = frame.Display();
  Leave(GetParam().way);
  for (int answer = 0; answer < answers; ++answer) {
    EXPECT_EQ(frame.Display(), left) << answer;
    sdk->replies.Deliver();
    test::Pump();
  }
  EXPECT_TRUE(test::PumpUntil([&] { return frame.Display() && frame.Display() != left; }));
  EXPECT_EQ(sdk->journal.TakeCalls({"ProcessItem", "EndItem", "LeaveMenu"}), calls);
}

INSTANTIATE_TEST_SUITE_P(, Leaving, testing::ValuesIn(kDepartures),
                         [](const auto& info) { return std::string(info.param.name); });

// The input goes instead, with its display, when the connection is lost or the frame is shut down; and then
// nothing reaches the SDK any more.
TEST_F(Departing, ALossOfTheConnectionOrShutdownDropsWhatWaits) {
  DescribeDevice({{"DisplayConfirmation", "Disabled"}});
  Enter(Input::Number);
  Leave(Way::TreeRow);
  frame.SetStatus(sim::kDisconnected);
  sdk->replies.Deliver();
  test::Pump();
  frame.SetStatus(sim::kConnected);
  test::Pump();
  EXPECT_EQ(frame.DisplayLabel(), "OutputPage");
  EXPECT_THAT(sdk->journal.TakeCalls({"ProcessItem", "EndItem"}),
              ElementsAre("ProcessItem Output/Damping I4 7", "EndItem Output/Damping"));

  SetFocus(Inputs().at(0));
  test::Type(L"41");
  Leave(Way::TreeRow);
  frame.Close();
  sdk->replies.Deliver();
  test::Pump();
  EXPECT_THAT(sdk->journal.TakeCalls({"ProcessItem", "EndItem"}),
              ElementsAre("ProcessItem Output/Damping I4 4", "EndItem Output/Damping"));
}

class Permission : public FrameTest {
 protected:
  bool Writable() const { return !Inputs().empty(); }
};

// While they live, the frame's displays are stand-ins that note the permission they are told, as
// "AboutPage 0", and refuse it when their display is the one named.
class StandInDisplays {
 public:
  struct Notes {
    std::wstring refusing;
    std::vector<std::string> told;
  };

  StandInDisplays() {
    CLSID clsid;
    com::Check(CLSIDFromProgID(progid::kDisplayDialog, &clsid));
    com::Check(CoRegisterClassObject(clsid, com::Make<Factory>(notes)->Unknown(), CLSCTX_INPROC_SERVER,
                                     REGCLS_MULTIPLEUSE, &m_cookie));
  }
  StandInDisplays(const StandInDisplays&) = delete;
  ~StandInDisplays() { CoRevokeClassObject(m_cookie); }

  // Shared with the displays, which the frame may hold longer than this.
  const std::shared_ptr<Notes> notes = std::make_shared<Notes>();

 private:
  class StandIn : public com::Extends<ax::CompositeControl, IDisplayDlgControl> {
   public:
    static constexpr UINT kDialog = 300;
    explicit StandIn(std::shared_ptr<Notes> notes)
        : Extends(__uuidof(DisplayDlgControl), kDialog), m_notes(std::move(notes)) {}

    STDMETHODIMP Initialize(BSTR, BSTR, BSTR display, IUnknown*, IUnknown*, IUnknown*, IUnknown*, long, long,
                            int, DisplayType) override {
      m_id = com::Text(display);
      return S_OK;
    }
    STDMETHODIMP SetDTMWriteHandling(long writable) override {
      m_notes->told.push_back(text::ToUtf8(m_id) + " " + std::to_string(writable));
      return !m_id.empty() && m_id == m_notes->refusing ? E_FAIL : S_OK;
    }
    STDMETHODIMP GetControlWindow(long* window) override {
      return com::Guard([&] { com::Put(window, ui::ToLong(Handle())); });
    }
    STDMETHODIMP Disconnect() override { return S_OK; }
    STDMETHODIMP Display() override { return S_OK; }
    STDMETHODIMP OnLanguageIDChange(IUnknown*) override { return S_OK; }
    STDMETHODIMP SetDisplayStyle(long) override { return S_OK; }
    STDMETHODIMP OnConnectionStatusChange(BSTR, int) override { return S_OK; }
    STDMETHODIMP SetFunctionID(int) override { return S_OK; }
    STDMETHODIMP MouseWheel(int, int) override { return S_OK; }
    STDMETHODIMP LockGUI() override { return S_OK; }
    STDMETHODIMP UnlockGUI() override { return S_OK; }
    STDMETHODIMP SetGenericDtmGuiPtr(IUnknown*) override { return S_OK; }
    STDMETHODIMP DisplayActivation(long) override { return S_OK; }
    STDMETHODIMP Reserved15(long) override { return S_OK; }
    STDMETHODIMP ComputeItemRects() override { return S_OK; }
    STDMETHODIMP MoveItemWindows() override { return S_OK; }

   private:
    std::shared_ptr<Notes> m_notes;
    std::wstring m_id;
  };

  class Factory : public com::Object<IClassFactory> {
   public:
    explicit Factory(std::shared_ptr<Notes> notes) : m_notes(std::move(notes)) {}
    STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** result) override {
      return com::Make<StandIn>(m_notes)->QueryInterface(iid, result);
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

   private:
    std::shared_ptr<Notes> m_notes;
  };

  DWORD m_cookie = 0;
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

TEST_F(Permission, ADisplayThatRefusesItDoesNotKeepItFromTheOthers) {
  const StandInDisplays displays;
  Start();
  frame.Select("Setup");
  frame.Select("About");
  displays.notes->refusing = L"AboutPage";  // the shown one, which is told first
  displays.notes->told.clear();
  sdk->Set(sim::kUserLevel, 0);
  EXPECT_THAT(displays.notes->told, testing::IsSupersetOf({"AboutPage 0", "BasicPage 0", "SetupPage 0"}));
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
