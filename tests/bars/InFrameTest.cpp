// The three bars inside the frame, on the example device.
#include "interfaces/Messages.h"
#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"
#include "platform/text/Encoding.h"
#include "tests/bars/Bars.h"
#include "tests/common/DeviceTest.h"
#include "tests/common/Frame.h"
#include "tests/common/ModuleSpy.h"

namespace bars_test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Runs the frame window against a simulated SDK and works its menu bar, toolbars and header by
// window messages. Tests set up the SDK, start a frame, act through Choose, Press or SetStatus,
// and then compare window texts, button states or the calls in sdk->journal. The journal is shared
// by all parts of the frame, so tests empty it with TakeCalls just before the step they judge. Its
// onCall hook runs inside an SDK call, which is how clicks, status changes and Shutdown are made
// to arrive in the middle of a write.
constexpr long kOfflineFunction = 4;
// The example's menu items and buttons.
enum : int {
  // Enumerators without a value count on from the one before, so kMetres is 1326 and kMillimetres
  // 1327, the numbers that the menu outlines below show.
  kEchoCurveItem = 1324,
  kEventLogItem,
  kMetres,
  kMillimetres,
  kEnglish = 1330,
  kGerman,
  kRussian
};
// Counts on to kWrite 1425, kReset 1426, kCyclic 1427 and kEchoCurveButton 1428.
enum : int { kRead = 1424, kWrite, kReset, kCyclic, kEchoCurveButton };

// The frame member is built before the constructor's body selects the example. Tests therefore
// still have time to change the description or the SDK's values before they call Start.
class BarsInFrame : public test::DeviceTest {
 protected:
  BarsInFrame() { UseExample(); }

  // Looked up anew at each call, so no handle is kept across a rebuild. Without a started frame
  // the list has no element 0 and at throws.
  HWND MenuWindow() const { return frame.Controls(progid::kMenuBar).at(0); }
  std::string Menu() const { return Outline(GetMenu(MenuWindow())); }
  // The bar posts what an entry is to do instead of doing it inside WM_COMMAND, so the messages
  // must be pumped before a test looks at the result.
  void Choose(int command) const {
    SendMessageW(MenuWindow(), WM_COMMAND, command, 0);
    test::Pump();
  }

  // The toolbar that has the button; null when none has.
  HWND ToolbarWith(int command) const {
    // TB_COMMANDTOINDEX answers -1 for a command that the toolbar lacks. Index 0 is a hit, hence
    // the comparison with >= 0.
    for (const HWND toolbar : test::Descendants(frame.Window(), TOOLBARCLASSNAMEW)) {
      if (SendMessageW(toolbar, TB_COMMANDTOINDEX, command, 0) >= 0) return toolbar;
    }
    return nullptr;
  }
  // Of the device's four functions, each as "1" or "0".
  std::string EnabledFunctions() const {
    std::string enabled;
    // The order fixes the places in the text: read, write, reset, cyclic. "0011" means that read
    // and write are disabled while reset and cyclic can be pressed.
    for (const int button : {kRead, kWrite, kReset, kCyclic}) {
      enabled += SendMessageW(ToolbarWith(button), TB_ISBUTTONENABLED, button, 0) ? '1' : '0';
    }
    return enabled;
  }
  // Clicks the button and waits for what it is to do.
  bool Press(int command, const std::function<bool()>& done) const {
    // The condition may be polled many times while messages are pumped, so it has to bear repeated
    // calls. The result tells whether it came true.
    ClickButton(ToolbarWith(command), command);
    return test::PumpUntil(done);
  }
  // Compares the whole text of a call with its arguments. A call left in the journal from an
  // earlier step counts too.
  bool WasCalled(const std::string& call) const {
    return std::ranges::count(sdk->journal.Calls(), call, &sim::Call::Text) > 0;
  }

  // A module whose header shows the variable Live, 4711, in its area ONLINE, and Saved, 815, in OFFLINE.
  void DescribeHeader(const std::string& functionIsOnline, const std::string& references) {
    // The first argument is the text TRUE or FALSE, the second the attributes that tie a
    // connection state to a header area. The areas show different variables, so the number on the
    // screen tells which area is in use.
    Describe("<FUNCTION_ID ID='1' IS_ONLINE='" + functionIsOnline +
             "'><MODULE MOD_REF='Main'/></FUNCTION_ID>"
             "<MODULE_DEC MOD_ID='Main' MOD_INTEGRATION='MENU'><HEADER_REF " +
             references +
             "/><LINK2MODULE FREF='ZOLMARETSim.PlainModule'/></MODULE_DEC>"
             "<HEADER_AREA USE='ONLINE'><VARIABLE_HEADER STYLEGUIDE_MAPPING='V0H0' VAR_REF='Live' "
             "ORIGIN='V'/></HEADER_AREA>"
             "<HEADER_AREA USE='OFFLINE'><VARIABLE_HEADER STYLEGUIDE_MAPPING='V0H0' VAR_REF='Saved' "
             "ORIGIN='V'/></HEADER_AREA>" +
             test::Variable("Live", "DD_INT32") + test::Variable("Saved", "DD_INT32"));
    // Neither number contains the other, so finding one in the header's text cannot be mistaken
    // for the other.
    sdk->Set(L"Live", 4711L);
    sdk->Set(L"Saved", 815L);
  }

  HWND Header() const { return frame.Controls(progid::kHeader).at(0); }
  std::string HeaderTexts() const {
    std::wstring texts;
    for (const HWND window : test::Descendants(Header())) {
      // Hidden windows are left out, so a field counts only when it and its parents are visible.
      // The bar after each text keeps neighbouring texts from running together.
      if (IsWindowVisible(window)) texts += ui::Text(window) + L"|";
    }
    return text::ToUtf8(texts);
  }

  // Destroyed before the members of the base class, so the sdk that it was given still exists
  // while the frame goes down.
  test::Frame frame{*sdk};
};

TEST_F(BarsInFrame, TheTogglesHideAndShowTreeHeaderAndPictures) {
  frame.Start();
  // The handles are taken once and used through both presses. The toggles must therefore hide and
  // show the same windows and not build new ones.
  const HWND picture = frame.Controls(progid::kImageDisplay).at(0);
  const std::pair<int, HWND> kToggles[] = {{command::kToggleTree, frame.Tree()},
                                           {command::kToggleHeader, Header()},
                                           {command::kTogglePictures, picture}};
  for (const auto& [toggle, window] : kToggles) {
    // A window with an empty client area counts as hidden, even if its visible style is still set.
    auto shown = [window = window] {
      const RECT rect = ui::ClientRect(window);
      return IsWindowVisible(window) && !IsRectEmpty(&rect);
    };
    EXPECT_TRUE(shown()) << toggle;
    EXPECT_TRUE(Press(toggle, [&] { return !shown(); })) << toggle;
    EXPECT_TRUE(Press(toggle, shown)) << toggle;
  }
}

TEST_F(BarsInFrame, TheNavigationButtonsTurnThePagesAndTheHelpButtonsAskTheSdk) {
  sdk->helpAllowed = false;
  frame.Start();
  // Each button reads command:image, with ! for a disabled one and | for a separator. On the first
  // page the first three buttons are disabled.
  EXPECT_EQ(Buttons(ToolbarWith(command::kGoHome)), "32782:0! | 32781:1! 32778:2! 32780:3 32779:4");
  EXPECT_EQ(Tooltip(ToolbarWith(command::kGoForward), command::kGoForward), "Next page");
  // Going forward first gives the home button a page to come back from.
  EXPECT_TRUE(Press(command::kGoForward, [&] { return frame.DisplayLabel() == "Basic setup"; }));
  EXPECT_TRUE(Press(command::kGoHome, [&] { return frame.DisplayLabel() == "Overview"; }));

  for (const int help : {command::kDeviceHelp, command::kUiHelp}) {
    // Emptied for each button, since otherwise the question asked for the first would satisfy the
    // check of the second.
    sdk->journal.TakeCalls();
    EXPECT_TRUE(Press(help, [&] { return WasCalled("CanShowHelp"); })) << help;
  }
}

TEST_F(BarsInFrame, FunctionButtonsFollowConnectionPermissionAndDisabledIds) {
  frame.Start(L"", kOfflineFunction, sim::kDisconnected);
  // Read and write need a connection, reset and cyclic do not.
  EXPECT_EQ(EnabledFunctions(), "0011");
  frame.SetStatus(sim::kConnected);
  EXPECT_EQ(EnabledFunctions(), "1111");
  // The ids 101 to 104 belong to read, write, reset and cyclic. Taking out 102 and 104 leaves the
  // first and third button, "1010".
  sdk->Set(sim::kDisabledFunctions, L"(102)(104)");
  EXPECT_EQ(EnabledFunctions(), "1010");
  // A new language must not bring back the buttons that the disabled ids had switched off.
  Choose(kGerman);
  EXPECT_EQ(EnabledFunctions(), "1010");
  EXPECT_TRUE(Press(kRead, [&] { return WasCalled("CallFunction 101"); }));
  // Without permission no function is left, whatever the connection and the ids allow.
  sdk->Set(sim::kUserLevel, 0L);
  EXPECT_EQ(EnabledFunctions(), "0000");
}

// A function that the SDK lets through inside a write of the menu bar waits for its end, and runs then only
// if its button could still be pressed.
TEST_F(BarsInFrame, AFunctionThatWaitedRunsOnlyIfItsButtonCouldStillBePressed) {
  frame.Start(L"", kOfflineFunction);
  const struct {
    const char* taken;
    int button;
    // Called with true to take the condition away inside the write, and with false to give it back
    // for the next case.
    std::function<void(bool)> take;
    // Null where the waiting function must be dropped.
    const char* call;  // that follows the write
  } kCases[] = {
      {"nothing", kRead, [](bool) {}, "CallFunction 101"},
      {"the user level", kRead, [&](bool take) { sdk->Set(sim::kUserLevel, take ? 0L : 2L); }, nullptr},
      {"the function", kRead, [&](bool take) { sdk->Set(sim::kDisabledFunctions, take ? L"(101)" : L""); },
       nullptr},
      {"the connection", kRead,
       [&](bool take) { frame.SetStatus(take ? sim::kDisconnected : sim::kConnected); }, nullptr},
      {"the connection, which the function needs not", kReset,
       [&](bool take) { frame.SetStatus(take ? sim::kDisconnected : sim::kConnected); }, "CallFunction 103"},
  };
  frame.SetStatus(sim::kConnected);
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.taken);
    // The click is sent and pumped while ProcessItem is still running, so the function has to
    // wait. Only then is the condition taken away, still before the write ends. The hook removes
    // itself first, so it acts on one ProcessItem only.
    sdk->journal.onCall = [&](const sim::Call& call) {
      if (call.operation != "ProcessItem") return S_OK;
      sdk->journal.onCall = nullptr;
      ClickButton(ToolbarWith(test.button), test.button);
      test::Pump();
      test.take(true);
      return S_OK;
    };
    sdk->journal.TakeCalls();
    // The unit is millimetres from the first round on, yet choosing it again is expected to write
    // 49 each time. That gives every case its ProcessItem.
    Choose(kMillimetres);
    test::Pump();
    std::vector<std::string> expected = {"ProcessItem BasicSetup/LengthUnit I4 49"};
    if (test.call) expected.emplace_back(test.call);
    EXPECT_THAT(sdk->journal.TakeCalls({"ProcessItem", "CallFunction"}), testing::ElementsAreArray(expected));
    // Restores level, ids or connection, so that the next case starts connected and permitted.
    test.take(false);
  }
}

// Only an extern module's menu is taken off the bar when it is left; the device's popups stay as they are.
TEST_F(BarsInFrame, LeavingAModuleOfTheDescriptionLeavesTheDevicesPopupsAlone) {
  frame.Start();
  frame.Command(WM_DISPLAYMODULE, L"Diagnostics");
  // The start registered the popup's state itself. Only registrations made from here on would show
  // that the popup was built again.
  sdk->journal.TakeCalls();
  frame.SelectTab(0);
  frame.Select(frame.Rows().at(1));
  EXPECT_THAT(sdk->journal.TakeCalls({"Advise"}),
              Not(Contains("Advise LengthUnit:14")));  // the popup's state
  EXPECT_THAT(Menu(), HasSubstr(" m=1326"));
}

TEST_F(BarsInFrame, TheUnitIsWrittenFromTheMenuOnlyWithPermission) {
  sdk->Set(sim::kUserLevel, 0L);
  frame.Start();
  // In the outline + marks the checked entry and ! a disabled one: metres is the present unit and
  // neither unit may be chosen.
  EXPECT_THAT(Menu(), HasSubstr(" m=1326+!  mm=1327!"));
  // The message goes straight to the window, which a greyed entry does not prevent, so the bar has
  // to refuse the command itself.
  Choose(kMillimetres);
  sdk->Set(sim::kUserLevel, 1L);
  Choose(kMillimetres);
  EXPECT_THAT(Menu(), HasSubstr(" m=1326  mm=1327+ "));
  // The user level stays at 1. The lock state alone must stop the choice of metres, so of three
  // choices one write remains.
  sdk->Set(sim::kLockState, 1L);
  Choose(kMetres);
  EXPECT_THAT(sdk->TakeWrites(), ElementsAre("LengthUnit I4 49"));
}

// Shutdown or the loss of the connection may come inside any call of the bar's write. The bar's menu, entered
// last, is left first, then the frame's; nothing is called once Shutdown has returned.
TEST_F(BarsInFrame, AShutdownOrALostConnectionInsideAWriteOfTheMenuEndsTheWriteFirst) {
  for (const bool shutdown : {true, false}) {
    for (const std::string operation : {"BeginItem", "ProcessItem", "EndItem", "LeaveMenu"}) {
      SCOPED_TRACE(operation + (shutdown ? " Shutdown" : " disconnected"));
      // Every one of the eight rounds gets a frame of its own, because a module that was shut down
      // cannot serve the next one.
      test::Frame shown(*sdk);
      shown.Start();
      const HWND bar = shown.Controls(progid::kMenuBar).at(0);
      sdk->journal.TakeCalls();
      sdk->journal.onCall = [&](const sim::Call& call) {
        if (call.operation != operation) return S_OK;
        sdk->journal.onCall = nullptr;
        if (shutdown) {
          sdk->Shutdown(*shown.module);
        } else {
          sdk->SetConnectionStatus(*shown.module, sim::kDisconnected);
        }
        return S_OK;
      };
      // Sent directly, because Choose would address the menu bar of the fixture's own frame, which
      // is not started here.
      SendMessageW(bar, WM_COMMAND, kMillimetres, 0);
      test::Pump();
      const std::vector<std::string> calls =
          sdk->journal.TakeCalls({"EnterMenu", "LeaveMenu", "BeginItem", "ProcessItem", "EndItem"});
      // Stops the test here, because the lines below read the first call of the list.
      ASSERT_GE(calls.size(), 4u);
      // std::size counts the closing null, so it is 10 for the nine letters and also skips the
      // blank: "EnterMenu BasicSetup" gives "BasicSetup".
      const std::string menu = calls.front().substr(std::size("EnterMenu"));
      const auto isLeave = [](const std::string& call) { return call.starts_with("Leave"); };
      const auto leftFirst = std::ranges::find_if(calls, isLeave);
      ASSERT_NE(leftFirst, calls.end());
      EXPECT_EQ(*leftFirst, "LeaveMenu " + menu);
      // An item that was begun must be ended before its menu is left, also when the interruption
      // came as early as BeginItem.
      EXPECT_EQ(*std::prev(leftFirst), "EndItem " + menu + "/LengthUnit");
      // The second leave is that of the frame's own menu.
      EXPECT_NE(std::find_if(std::next(leftFirst), calls.end(), isLeave), calls.end());
      EXPECT_THAT(sdk->journal.TakeViolations(), IsEmpty());
      // After a mere loss of connection the module lives on and may keep registrations, so only
      // Shutdown must leave nothing behind.
      if (shutdown) {
        EXPECT_THAT(sdk->Leftovers(), IsEmpty());
      }
    }
  }
}

// A new language builds the bar anew. Shutdown inside the end of a popup's registration ends the others too,
// and nothing is called once it has returned.
TEST_F(BarsInFrame, AShutdownWhileThePopupsEndEndsThemAll) {
  frame.Start();
  sdk->journal.onCall = [&](const sim::Call& call) {
    if (call.Text() != "Unadvise LengthUnit:14") return S_OK;
    sdk->journal.onCall = nullptr;
    sdk->Shutdown(*frame.module);
    return S_OK;
  };
  Choose(kGerman);
  // An emptied hook proves that the popup's registration ended and that Shutdown ran. Without this
  // check the test could pass without ever having tested it.
  EXPECT_FALSE(sdk->journal.onCall);
  EXPECT_THAT(sdk->journal.TakeViolations(), IsEmpty());
  EXPECT_THAT(sdk->Leftovers(), IsEmpty());
}

// The SDK may let the choice of an entry through inside a field's write, in which no other call may come.
TEST_F(BarsInFrame, AnEntryChosenInsideAFieldsCallIsWrittenAfterIt) {
  frame.Start();
  com::Query<ISTDGUIModuleNavigateCB>(frame.module)->Navigate(com::Bstr(L"Parameters/Setup/BasicSetup"));
  test::Pump();
  // Takes the last field on the page that is visible and enabled. The expected calls below show
  // that it edits LevelOffset.
  HWND edit = nullptr;
  for (const HWND window : test::Descendants(frame.Display(), L"Edit")) {
    if (IsWindowVisible(window) && IsWindowEnabled(window)) edit = window;
  }
  ASSERT_TRUE(edit);
  // Focus is set before the journal is emptied, so that calls it may cause are not counted.
  SetFocus(edit);
  sdk->journal.TakeCalls();
  sdk->journal.onCall = [&](const sim::Call& call) {
    if (call.operation != "ProcessItem") return S_OK;
    sdk->journal.onCall = nullptr;
    // Sent without Choose, which would also pump messages inside the field's call.
    SendMessageW(MenuWindow(), WM_COMMAND, kMillimetres, 0);
    return S_OK;
  };
  test::Type(L"1");
  test::PressKey(VK_RETURN);
  // LeaveMenu is the last call of the delayed write, so waiting for it lets the whole sequence
  // arrive.
  EXPECT_TRUE(test::PumpUntil([&] { return WasCalled("LeaveMenu BasicSetup"); }));
  EXPECT_THAT(sdk->journal.TakeCalls({"EnterMenu", "LeaveMenu", "ProcessItem"}),
              ElementsAre("ProcessItem BasicSetup/LevelOffset I4 1", "EnterMenu BasicSetup",
                          "ProcessItem BasicSetup/LengthUnit I4 49", "LeaveMenu BasicSetup"));
  EXPECT_THAT(sdk->journal.TakeViolations(), IsEmpty());
}

TEST_F(BarsInFrame, LanguagesAndModulesComeAndGoWithoutLeavingAnythingTwice) {
  frame.Start();
  // Menu, buttons and the number of observers at the start are what the frame must return to once
  // the last module is left.
  const std::string menu = Menu(), buttons = Buttons(ToolbarWith(kRead));
  const size_t observers = sdk->Observed(L"LengthUnit", sim::kOnline).size();
  Choose(kGerman);
  EXPECT_THAT(Menu(), HasSubstr("Echokurve=1324"));
  EXPECT_EQ(Tooltip(ToolbarWith(kEchoCurveButton), kEchoCurveButton), "Echokurve");
  EXPECT_THAT(HeaderTexts(), HasSubstr("Füllstand"));

  // Mixes changes of module with changes of language and shows the echo curve twice running. Each
  // step could add a menu, a toolbar or an observer a second time.
  for (const int command :
       {kEchoCurveItem, kRussian, kEventLogItem, kEchoCurveItem, kEchoCurveItem, kEnglish}) {
    Choose(command);
  }
  EXPECT_THAT(Menu(), testing::StartsWith(menu + " *(&Start\tF5=40001"));
  // The comparison above covers only the beginning of the outline, so the count is needed to
  // notice a menu that was added twice.
  EXPECT_EQ(GetMenuItemCount(GetMenu(MenuWindow())), 3);
  EXPECT_EQ(SendMessageW(ToolbarWith(ID_MODULE_START), TB_BUTTONCOUNT, 0, 0), 5);
  EXPECT_EQ(Buttons(ToolbarWith(kRead)), buttons);

  frame.Select("Identification");
  EXPECT_EQ(Menu(), menu);
  EXPECT_EQ(Buttons(ToolbarWith(kRead)), buttons);
  EXPECT_EQ(ToolbarWith(ID_MODULE_START), nullptr);
  // A registration that a rebuild forgot to end would make this number grow.
  EXPECT_EQ(sdk->Observed(L"LengthUnit", sim::kOnline).size(), observers);
}

TEST_F(BarsInFrame, AModuleIsWorkedByItsButtonsItsMenuAndItsKeys) {
  const test::ModuleSpy modules;
  // Returns a condition for PumpUntil. It takes the calls out at each poll, so the count covers
  // what came since the last one. The command is copied because the parameter is gone when the
  // condition runs.
  auto executed = [&](int command) {
    return [&modules, command] {
      return std::ranges::count(modules.TakeCalls(), "Execute " + std::to_string(command)) == 1;
    };
  };
  frame.Start();
  ASSERT_TRUE(Press(kEchoCurveButton, [&] { return ToolbarWith(ID_MODULE_STOP); }));
  EXPECT_TRUE(Press(ID_MODULE_STOP, executed(ID_MODULE_STOP)));
  EXPECT_TRUE(test::PumpUntil(
      [&] { return Buttons(ToolbarWith(ID_MODULE_STOP)).starts_with("| 40001:0 40002:1!"); }));

  // The focus lies outside the module, so F5 must reach it through the frame.
  SetFocus(frame.Tree());
  test::PressKey(VK_F5);
  EXPECT_TRUE(test::PumpUntil(executed(ID_MODULE_START)));
  Choose(ID_MODULE_GRID);
  EXPECT_THAT(modules.TakeCalls(), Contains("Execute 40003"));
}

TEST_F(BarsInFrame, TheHeaderChangesItsFieldsWithTheConnectionWhereTheModuleAsksForIt) {
  // As the echo curve's, but in a function that goes on without a connection.
  DescribeHeader("FALSE", "ONLINE='ONLINE' OFFLINE='OFFLINE'");
  frame.Start();
  // The second round shows that the header can change back and forth and not just once.
  for (int time = 0; time < 2; ++time) {
    EXPECT_THAT(HeaderTexts(), testing::AllOf(HasSubstr("711"), Not(HasSubstr("815"))));
    frame.SetStatus(sim::kDisconnected);
    test::Pump();
    EXPECT_THAT(HeaderTexts(), testing::AllOf(HasSubstr("815"), Not(HasSubstr("711"))));
    // The online field must also end its registration and not merely disappear.
    EXPECT_THAT(sdk->Observed(L"Live", sim::kOnline), IsEmpty());
    frame.SetStatus(sim::kConnected);
    test::Pump();
  }
}

// When the connection comes back to an online function, its header has the fields that its references choose
// for a connected device, and not simply the online ones. They are built once, also when a state in between
// made the header offline.
struct Return {
  // Becomes part of the test's name, so it may hold letters, digits and underscores only.
  const char* name;
  const char* references;
  std::vector<long> statuses;  // the last brings the connection back
  // The names of variables, which the test turns into the numbers that they display.
  const char* shown;
  const char* notShown;
};

// Adds only the parameter interface, since the fixture already descends from testing::Test and
// TestWithParam would bring in that base a second time.
class HeaderAtReturn : public BarsInFrame, public testing::WithParamInterface<Return> {};

// In the first case the offline area is the only one referred to, so Saved is shown even to a
// connected device. The second passes through status 1 before the connection is lost.
const Return kReturns[] = {
    {"OfflineByItsReference", "OFFLINE='OFFLINE'", {sim::kDisconnected, sim::kConnected}, "Saved", "Live"},
    {"OnlineAfterAnOfflineState",
     "ONLINE='ONLINE' OFFLINE='OFFLINE'",
     {1, sim::kDisconnected, sim::kConnected},
     "Live",
     "Saved"},
};

TEST_P(HeaderAtReturn, HasTheFieldsOfItsReferencesBuiltOnce) {
  DescribeHeader("TRUE", GetParam().references);
  frame.Start();
  for (const long status : GetParam().statuses) {
    // Emptied before each status, so that after the loop the journal holds the calls of the last
    // one alone.
    sdk->journal.TakeCalls();
    frame.SetStatus(status);
    test::Pump();
  }
  const auto valueOf = [](const std::string& variable) { return variable == "Live" ? "4711" : "815"; };
  const std::string texts = HeaderTexts(), notShown = GetParam().notShown;
  EXPECT_THAT(texts, testing::AllOf(HasSubstr(valueOf(GetParam().shown)), Not(HasSubstr(valueOf(notShown)))));
  // A header that built the wrong fields first and replaced them would look right by now, but
  // would have registered their variable. The colon ends the name, so a longer one does not match.
  EXPECT_THAT(sdk->journal.TakeCalls({"Advise"}), Not(Contains(HasSubstr("Advise " + notShown + ":"))));
}

INSTANTIATE_TEST_SUITE_P(, HeaderAtReturn, testing::ValuesIn(kReturns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BarsInFrame, TheHeaderLearnsOfTheConnectionBeforeTheToolbar) {
  frame.Start(L"", 2);  // the echo curve's header changes its fields with the connection
  const std::string connected = EnabledFunctions();
  // Stays empty if the header never registers the variable. The comparison with the earlier state
  // then fails instead of passing unnoticed.
  std::optional<std::string> whileHeaderRegisters;
  sdk->journal.onCall = [&](const sim::Call& call) {
    if (call.Text() == "Advise SavedDate:1") whileHeaderRegisters = EnabledFunctions();
    return S_OK;
  };
  frame.SetStatus(sim::kDisconnected);
  // While the header registers its offline field the toolbar still shows the connected state,
  // which proves the order.
  EXPECT_EQ(whileHeaderRegisters, connected);
  EXPECT_NE(EnabledFunctions(), connected);
}

TEST_F(BarsInFrame, TheHeaderComesBackWithTheConnectionAndFitsASmallWindow) {
  ui::Move(frame.host.Handle(), {0, 0, 790, 560});
  frame.Start();
  const std::string texts = HeaderTexts();
  frame.SetStatus(sim::kDisconnected);
  EXPECT_THAT(sdk->Observed(L"DeviceStatus", sim::kOnline), IsEmpty());
  frame.SetStatus(sim::kConnected);
  test::Pump();
  EXPECT_EQ(HeaderTexts(), texts);

  for (const int language : {kGerman, kRussian, kEnglish}) {
    Choose(language);
    // AtlAxWin is the window class in which ATL hosts a control. Labels differ in length between
    // languages, yet seven fields must stay visible in the narrow window.
    const std::vector<HWND> fields = test::Descendants(Header(), L"AtlAxWin");
    EXPECT_EQ(std::ranges::count_if(fields, IsWindowVisible), 7) << language;
  }
}

}  // namespace
}  // namespace bars_test
