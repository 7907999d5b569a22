// A user's day with the example device, by mouse and keyboard.
#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"
#include "platform/text/Encoding.h"
#include "platform/ui/Handles.h"
#include "tests/common/ModuleSpy.h"
#include "tests/common/SystemContainer.h"
#include "tests/system/SystemTest.h"

namespace system_test {
namespace {

using test::PressKey;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Replaces the text as a user would: click, go to the end, delete backwards, type. The length is
// read once, before the first deletion. The entry stays unconfirmed, which lets a test interrupt
// it; Enter confirms it. A field without an input makes at() throw.
void TypeInto(HWND root, const std::wstring& field, std::wstring_view text) {
  const HWND edit = Inputs(root, field).at(0);
  test::Click(edit);
  PressKey(VK_END);
  for (int left = GetWindowTextLengthW(edit); left > 0; --left) PressKey(VK_BACK);
  test::Type(text);
}

void Enter(HWND root, const std::wstring& field, std::wstring_view text) {
  TypeInto(root, field, text);
  PressKey(VK_RETURN);
}

// Asks each tooltip window for its first tool and returns the text of the first visible one that
// answers. The structure and buffer are set up anew for each window, because the control writes
// into them.
std::string ShownTip() {
  for (HWND tip = nullptr; (tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr));) {
    TOOLINFOW tool{.cbSize = TTTOOLINFOW_V2_SIZE};
    wchar_t text[1024] = {};
    tool.lpszText = text;
    if (IsWindowVisible(tip) && SendMessageW(tip, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool)))
      return text::ToUtf8(text);
  }
  return "";
}

class Day : public SystemTest {
 protected:
  Day() { device.UseExample(); }

  void Open(const std::string& label) { ClickRow(frame.Tree(), frame.Row(label)); }
  void Unfold(const std::string& label) {
    Open(label);
    // The plus key of the number pad expands the selected row of a tree view.
    PressKey(VK_ADD);
  }
  // An open menu has a message loop of its own, so all input is queued before it opens.
  void Choose(int popup, int entry) {
    const HWND bar = frame.Controls(progid::kMenuBar).at(0);
    RECT label{};
    // The rectangle is in screen coordinates, as SetCursorPos needs them.
    GetMenuItemRect(bar, GetMenu(bar), popup, &label);
    SetCursorPos((label.left + label.right) / 2, (label.top + label.bottom) / 2);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    // A menu opened by mouse has no entry selected, so the first press of Down reaches entry 0.
    // Entry 1 therefore takes two presses, then Return.
    for (int press = 0; press <= entry + 1; ++press) {
      const BYTE key = press <= entry ? VK_DOWN : VK_RETURN;
      keybd_event(key, 0, 0, 0);
      keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
    }
    test::Pump();
  }
  std::string Field(const std::wstring& id) const { return FieldTexts(frame.Display(), id); }
  std::string HeaderField(const std::wstring& id) const {
    return FieldTexts(frame.Controls(progid::kHeader).at(0), id);
  }
  HWND Input(const std::wstring& id, size_t index = 0) const { return Inputs(frame.Display(), id).at(index); }

  // The order matters: sdk refers into device, and frame is built with sdk and destroyed before
  // both. The constructor's body runs after all three, so the example is described before a test
  // starts the frame.
  StrictDevice device;
  sim::Sdk& sdk = *device.sdk;
  test::Frame frame{sdk, 1500, 750};
};

TEST_F(Day, CommissionsTheTransmitter) {
  frame.Start();
  EXPECT_THAT(frame.Tabs(), ElementsAre("Device", "Status"));
  Unfold("Overview");
  EXPECT_EQ(frame.Value("Level"), "4.215 m");
  device.instrument->SetTime(10);
  EXPECT_EQ(frame.Value("Level"), "4.686 m");
  EXPECT_THAT(Field(L"Level"), HasSubstr("4.686|m"));

  Unfold("Basic setup");
  EXPECT_EQ(frame.DisplayLabel(), "Basic setup");
  // 99 lies outside 0.500 to 30.000, so Return must show the limits and write nothing. Escape then
  // brings back the 8.000.
  Enter(frame.Display(), L"EmptyDistance", L"99");
  EXPECT_THAT(ShownTip(), testing::AllOf(HasSubstr("Out of range"), HasSubstr("0.500 .. 30.000")));
  PressKey(VK_ESCAPE);
  EXPECT_EQ(Field(L"EmptyDistance"), "(E) Empty distance: |8.000|m");
  EXPECT_THAT(sdk.TakeWrites(), IsEmpty());

  TypeInto(frame.Display(), L"EmptyDistance", L"9.5");
  EXPECT_EQ(ShownTip(), "Press Enter to confirm");
  PressKey(VK_RETURN);
  EXPECT_THAT(sdk.journal.TakeCalls({"ProcessItem"}),
              ElementsAre("ProcessItem BasicSetup/EmptyDistance R8 9.5"));
  EXPECT_EQ(frame.Value("Empty distance"), "9.500 m");
  // The empty distance grew by 1.5, from 8 to 9.5, and the level follows from 4.686 to 6.186.
  EXPECT_THAT(HeaderField(L"Level"), HasSubstr("6.186|m"));

  test::Click(Input(L"Medium", 2));
  PressKey(VK_RETURN);
  test::Click(Input(L"LengthUnit"));
  PressKey(VK_DOWN);
  PressKey(VK_RETURN);
  EXPECT_EQ(frame.Value("Medium"), "Bulk solid");
  // No new distance was entered: 9.5 m is shown as 9500.000 mm because the unit changed.
  EXPECT_EQ(Field(L"EmptyDistance"), "(E) Empty distance: |9500.000|mm");

  Open("Tank");
  // The index counts the inputs, not the values: this second choice is written as 3 at the end.
  test::Click(Input(L"ProcessConditions", 1));
  PressKey(VK_RETURN);
  Unfold("Identification");
  // Typed in small letters, the tag is shown and written in capitals.
  Enter(frame.Display(), L"DeviceTag", L"lt-7");
  Enter(frame.Display(), L"InstallationDate", L"2/28/2025");
  EXPECT_EQ(frame.Value("Installation date"), "02/28/2025");
  EXPECT_THAT(HeaderField(L"DeviceTag"), HasSubstr("LT-7"));

  frame.SelectTab(1);
  Open("Status");
  test::Click(Input(L"RunSelfTest"));
  // The empty distance is missing from this list because its call was already taken from the
  // journal above.
  EXPECT_THAT(sdk.TakeWrites(),
              ElementsAre("Medium I4 2", "LengthUnit I4 49", "ProcessConditions I4 3", "DeviceTag BSTR LT-7",
                          "InstallationDate " + sim::Describe(sim::Date(2025, 2, 28)), "RunSelfTest EMPTY"));
}

TEST_F(Day, TabsThroughThePanesAndBackWithoutWriting) {
  frame.Start();
  Open("Identification");
  std::vector<std::wstring> visited;
  for (int field = 0; field < 4; ++field) {
    PressKey(VK_TAB);
    // One character begins an edit. Exactly one item may be open, so leaving the field before must
    // have ended its edit.
    test::Type(L"1");
    visited.push_back(FieldOf(GetFocus()));
    EXPECT_EQ(sdk.processing.BegunItems().size(), 1u);
  }
  EXPECT_THAT(visited, ElementsAre(L"DeviceTag", L"Location", L"InstallationDate", L"PollingAddress"));
  // Three steps lead back to the first field, and the fourth leaves the display for the tree.
  for (int field = 0; field < 4; ++field) PressKey(VK_TAB, VK_SHIFT);
  EXPECT_EQ(GetFocus(), frame.Tree());
  EXPECT_EQ(Field(L"Location"), "Location: |Tank B-21");
  EXPECT_THAT(sdk.processing.BegunItems(), IsEmpty());
  EXPECT_THAT(sdk.TakeWrites(), IsEmpty());
}

TEST_F(Day, GoesOnThroughLanguageConnectionAndPermission) {
  frame.Start();
  Unfold("Current output");
  Choose(1, 1);
  // The menu entry changes the language, and the display is ready only some messages later.
  ASSERT_TRUE(test::PumpUntil([&] { return frame.DisplayLabel() == "Stromausgang"; }));
  EXPECT_EQ(Field(L"Damping"), "Dämpfung: |4|s");

  TypeInto(frame.Display(), L"Damping", L"7");
  frame.SetStatus(sim::kDisconnected);
  // The connection is lost in the middle of the edit, so this Return must not write the 7.
  PressKey(VK_RETURN);
  EXPECT_THAT(sdk.Observed(L"Damping", sim::kOnline), IsEmpty());
  // Nobody observes the variable now. The 12 can appear only if the field reads it again after the
  // connection returns.
  sdk.Set(L"Damping", 12L);
  frame.SetStatus(sim::kConnected);
  test::Pump();
  EXPECT_EQ(Field(L"Damping"), "Dämpfung: |12|s");
  EXPECT_EQ(frame.Value("Dämpfung"), "12 s");

  TypeInto(frame.Display(), L"Damping", L"8");
  // The lock comes between typing and Return, so the 8 is dropped and the inputs disappear.
  sdk.Set(sim::kLockState, 1L);
  PressKey(VK_RETURN);
  EXPECT_THAT(Inputs(frame.Display()), IsEmpty());
  // The space before 12 is that of a static field, which has taken the place of the input.
  EXPECT_EQ(Field(L"Damping"), "Dämpfung: | 12|s");
  EXPECT_THAT(sdk.TakeWrites(), IsEmpty());

  sdk.Set(sim::kLockState, 0L);
  Enter(frame.Display(), L"Damping", L"9");
  EXPECT_THAT(sdk.TakeWrites(), ElementsAre("Damping UI4 9"));
}

TEST_F(Day, OpensAnExternModuleAndShutsDownInTheMiddleOfAWrite) {
  const test::ModuleSpy modules;
  frame.Start();
  // Drops the calls from the start, so that the next check sees only what the menu entry caused.
  modules.TakeCalls();
  Choose(0, 0);
  // The level disappears once the module has taken the place of the display.
  ASSERT_TRUE(test::PumpUntil([&] { return Field(L"Level").empty(); }));
  EXPECT_THAT(modules.TakeCalls(), Contains("Initialize EchoCurve, 1, |View=EchoCurve|"));

  Open("Current output");
  // Answers are held back from here on, which leaves the write of 9 open while the frame closes.
  sdk.replies.timing = sim::Timing::Later;
  Enter(frame.Display(), L"Damping", L"9");
  EXPECT_EQ(sdk.replies.Pending(), 1u);
  frame.Close();
  EXPECT_THAT(modules.TakeCalls(), Contains("Shutdown"));
  // The answer arrives after the shutdown, when the field that asked for it is gone.
  sdk.replies.Deliver();
  EXPECT_THAT(modules.Modules(), IsEmpty());
}

TEST_F(Day, WorksInsideTheSystemsContainer) {
  // Only the fixture's top window is still needed, as the parent of the system's container.
  frame.Close();
  const test::SystemContainer container(frame.top.Handle(), progid::kFrame,
                                        ui::ClientRect(frame.top.Handle()));
  const auto module = com::Query<ISDKModule>(container.Control());
  const auto active = com::Query<IOleInPlaceActiveObject>(module);
  // The control sees each message before it is dispatched, as a container offers keys to its
  // active object. S_OK means that the control has used it.
  const test::MessageFilter keys(
      [&](MSG& message) { return active->TranslateAccelerator(&message) == S_OK; });
  sdk.SetConnectionStatus(*module, sim::kConnected);
  // The path leads straight to the display with the damping, so no tree row is clicked here.
  ASSERT_EQ(sdk.Initialize(*module, L"Gui", 1, L"StartupMenuPath=Parameters/Setup/CurrentOutput"), S_OK);
  ASSERT_TRUE(test::PumpUntil([&] { return !Inputs(container.Handle(), L"Damping").empty(); }));

  Enter(container.Handle(), L"Damping", L"30");
  PressKey(VK_TAB);
  EXPECT_EQ(FieldOf(GetFocus()), L"AlarmLimit");
  EXPECT_EQ(FieldTexts(container.Handle(), L"Damping"), "Damping: |30|s");
  EXPECT_THAT(sdk.TakeWrites(), ElementsAre("Damping UI4 30"));
  // The test started the module itself, so it also has to end it.
  sdk.Shutdown(*module);
}

TEST_F(Day, KeepsTwoDevicesApart) {
  // With the same IDs as the transmitter, but another type, label and unit.
  StrictDevice valve;
  valve.Describe(
      "<FUNCTION_ID ID='1' IS_ONLINE='TRUE'><MODULE MOD_REF='Parameters'/></FUNCTION_ID>"
      "<MODULE_DEC MOD_ID='Parameters' MOD_INTEGRATION='TAB'><NAVIGATION_AREA>"
      "<MENU MENU_REF='CurrentOutput' PARDIS_REF='CurrentOutputPage'/><MENU_DEC MENU_ID='CurrentOutput'>"
      "<VARIABLE_NAV VAR_REF='Damping' PARDIS_REF='CurrentOutputPage'/></MENU_DEC></NAVIGATION_AREA>"
      "<PARDIS_AREA><PARDIS_DEC PARDIS_ID='CurrentOutputPage' xsi:type='vtl:custompardisdecType'>"
      "<VARIABLE_PARDIS VAR_REF='Damping'/></PARDIS_DEC></PARDIS_AREA></MODULE_DEC>" +
          test::Variable("Damping", "DD_FLOAT", 32, "<GUI_FORMAT FORMAT_CONTROL='.1f'/>"),
      test::English("GLOBAL", test::Labelled("Damping", "Travel time")));
  valve.sdk->Set(L"Damping", 2.5);
  valve.sdk->Set(L"Damping", sim::Fact::Unit, L"min");
  test::Frame second(*valve.sdk, 900, 300);
  // Moves the second window below the first, since a click must not land on the wrong one.
  SetWindowPos(second.top.Handle(), nullptr, 20, 800, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  // Both frames share this thread's messages, so each message goes to the frame that contains its
  // window.
  const test::MessageFilter keys([&](MSG& message) {
    return (IsChild(second.top.Handle(), message.hwnd) ? second : frame).host.PreTranslateMessage(message);
  });
  frame.Start();
  second.Start();

  Open("Current output");
  Enter(frame.Display(), L"Damping", L"30");
  frame.SetLanguage(L"de");
  // The lower user level makes the damping read only in the first frame, which shows " 30" like a
  // static field. The second frame must still take its 0.7, in English.
  sdk.Set(sim::kUserLevel, 0L);
  Enter(second.Display(), L"Damping", L"0.7");
  EXPECT_EQ(Field(L"Damping"), "Dämpfung: | 30|s");
  // The second frame has to go on working after the first is closed.
  frame.Close();
  Enter(second.Display(), L"Damping", L"1.5");
  EXPECT_EQ(FieldTexts(second.Display(), L"Damping"), "Travel time: |1.5|min");
  // Each SDK has received only its own writes, in its own type: UI4 for the transmitter and R8 for
  // the valve.
  EXPECT_THAT(sdk.TakeWrites(), ElementsAre("Damping UI4 30"));
  EXPECT_THAT(valve.sdk->TakeWrites(), ElementsAre("Damping R8 0.7", "Damping R8 1.5"));
}

}  // namespace
}  // namespace system_test
