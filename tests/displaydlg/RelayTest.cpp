/*
 * Changes facts and settings around an open display and checks how the dialog passes them on. News
 * comes from three sides: the SDK reports validity, handling and menus, the frame calls the
 * control, and fields call the container interface. The results are read from the child windows
 * and from the calls that the probes noted. A rising connection count means that a control was
 * created again, so many tests use it to tell a real change from a repeated one.
 */
#include "interfaces/Messages.h"
#include "platform/com/Bstr.h"
#include "platform/com/Table.h"
#include "tests/common/FakeContainer.h"
#include "tests/displaydlg/ProbedTest.h"

namespace displaydlg_test {
namespace {

using Visibility = ProbedTest;

TEST_F(Visibility, AnInvalidFieldReturnsToItsPlaceAndTabPosition) {
  Open({L"A B _ C D"});
  // With A, B and C gone the gap closes too, and D moves to the top of the page. The single living
  // probe shows that invalid fields are destroyed and not just hidden.
  for (const wchar_t* id : {L"A", L"B", L"C"}) sdk->Set(id, Fact::Validity, false);
  EXPECT_EQ(display.Fields(), L"D");
  EXPECT_EQ(display.Place(L"D"), "5,10,231,30");
  EXPECT_EQ(probes.living.size(), 1u);

  sdk->Set(L"B", Fact::Validity, true);
  EXPECT_EQ(display.Fields(), L"B D");
  // Validity may also come as a number.
  sdk->Set(L"C", Fact::Validity, 1);
  sdk->Set(L"A", Fact::Validity, true);
  EXPECT_EQ(display.Fields(), L"A B C D");
  // A and B take 20 each from 10 on and the gap adds 10, so C starts at 60.
  EXPECT_EQ(display.Place(L"C"), "5,60,231,80");
  // A field that returns gets its container after type and handling, where the first build sets it
  // before them. It also gets an empty font, and is activated and laid out at once, because the
  // display is already active.
  EXPECT_THAT(
      Field(L"A").TakeCalls(),
      ElementsAre("SetType 2 1 1", "SetCmdHandler 1", "SetHandlingType 3", "SetHandlingByDisplay",
                  "SetFontInfo - - -", "SetBaseDisplayDlg", "SetDDMenuID -1 Menu 1", "SetModuleID Main",
                  "SetVariableInfo A 1", "SetDisplayStyle 0", "SetDisplayConfirmation -1",
                  "DisplayActivation 1", "EnableObservers 1", "SetLayout 80 100 0"));
}

TEST_F(Visibility, NeedsBothValidityAndTheMenu) {
  Open({L"h:H A B m:M"});
  // A is listed twice and the first entry, the hidden one, decides. B is missing from the report
  // and goes as well, while headline and module do not depend on the menu.
  ReportMenu({{L"A", MenuItem::kHidden}, {L"A"}});
  EXPECT_EQ(display.Fields(), L"H M");

  // The dialog keeps both conditions apart. B is valid again but has to wait for the menu; A is
  // then in the menu but has to wait for its validity.
  sdk->Set(L"A", Fact::Validity, false);
  sdk->Set(L"B", Fact::Validity, false);
  sdk->Set(L"B", Fact::Validity, true);
  sdk->Set(L"M", Fact::Validity, false);
  EXPECT_EQ(display.Fields(), L"H");
  ReportMenu({{L"A"}, {L"B"}});
  EXPECT_EQ(display.Fields(), L"H B");
  sdk->Set(L"A", Fact::Validity, true);
  sdk->Set(L"M", Fact::Validity, true);
  EXPECT_EQ(display.Fields(), L"H A B M");
}

TEST_F(Visibility, IgnoresWhatItCannotRead) {
  Open({L"A _"});
  // Values of the wrong kind: a text and a list of numbers in place of menu items, and a text that
  // is no truth value. None of them may hide A or create it again.
  sdk->Send(L"Menu", Fact::MenuItems, com::Variant(L"A"));
  sdk->Send(L"Menu", Fact::MenuItems, com::MakeList<long>({1}));
  sdk->Send(L"A", Fact::Validity, com::Variant(L"perhaps"));
  EXPECT_EQ(display.Container()->SetValidity(nullptr, com::Variant(false)), S_OK);
  EXPECT_EQ(display.Container()->SetHandling(com::Bstr(L"Unknown"), com::Variant(1)), S_OK);
  EXPECT_EQ(display.Container()->UpdateMenuItems(com::Variant()), E_NOTIMPL);
  EXPECT_EQ(display.Fields(), L"A");
  EXPECT_EQ(probes.connections[L"A"], 1);
}

TEST_F(Visibility, AFieldThatCannotBeCreatedAgainDoesNotStopTheOthers) {
  Open({L"A B K"});
  // Set after opening, so K is created once and fails when the new handling calls for another
  // control. It then drops out, and the later change to A must still be carried out.
  probes.onCall = [](Probe&, const std::string& call) {
    return call == "SetVariableInfo K 1" ? E_FAIL : S_OK;
  };
  sdk->Set(L"K", Fact::Handling, sim::kReadable);
  sdk->Set(L"A", Fact::Validity, false);
  EXPECT_EQ(display.Fields(), L"B");
  EXPECT_EQ(display.Place(L"B"), "5,10,231,30");
}

using Access = ProbedTest;

TEST_F(Access, AChangedHandlingCreatesTheControlAgainOnce) {
  Open({L"K A"});
  sdk->Set(L"K", Fact::Handling, sim::kReadable);
  // The same handling again must not create a third control.
  sdk->Set(L"K", Fact::Handling, sim::kReadable);
  EXPECT_EQ(Field(L"K").handling, HANDLING_READ);
  EXPECT_EQ(probes.connections[L"K"], 2);
  EXPECT_EQ(display.Fields(), L"K A");

  // Without a control the new handling is just remembered. It takes effect when K returns.
  sdk->Set(L"K", Fact::Validity, false);
  sdk->Set(L"K", Fact::Handling, sim::kWritable);
  EXPECT_EQ(display.Fields(), L"A");
  sdk->Set(L"K", Fact::Validity, true);
  EXPECT_EQ(Field(L"K").handling, HANDLING_WRITE);
}

TEST_F(Access, TheMenuDecidesOnlyWhereTheDescriptionSaysSo) {
  // The first display was opened with its own description and keeps it when the second one is
  // described.
  Describe(Page{L"A"}.Description());
  Display unconditional(*this, top.Handle());
  unconditional.Open();
  Open({.rows = L"B", .menuDecidesAccess = true});
  ReportMenu({{L"A", MenuItem::kReadOnly}, {L"B", MenuItem::kReadOnly}});
  // The added review flag changes nothing about the access, so no control is created. The three
  // connections of B are the opening, the first read-only report and the return to full access.
  ReportMenu({{L"A", MenuItem::kReadOnly}, {L"B", MenuItem::kReadOnly | MenuItem::kReview}});
  EXPECT_EQ(Field(L"A").handling, HANDLING_READ | HANDLING_WRITE);
  EXPECT_EQ(Field(L"B").handling, HANDLING_READ);
  ReportMenu({{L"B"}});
  EXPECT_EQ(Field(L"B").handling, HANDLING_READ | HANDLING_WRITE);
  EXPECT_EQ(probes.connections[L"B"], 3);
}

TEST_F(Access, TheWritePermissionReachesEveryField) {
  Open({L"A m:A m:A B"});
  sdk->Set(L"B", Fact::Validity, false);
  display->SetDTMWriteHandling(FALSE);
  display->SetDTMWriteHandling(FALSE);
  sdk->Set(L"B", Fact::Validity, true);
  // Three fields have the ID A, each connected twice: once on opening and once for the first
  // withdrawal. The repeated withdrawal adds nothing.
  EXPECT_EQ(probes.connections[L"A"], 6);
  ASSERT_EQ(probes.living.size(), 4u);
  for (const Probe* probe : probes.living) EXPECT_EQ(probe->handling, HANDLING_READ);

  // A new build keeps the permission that was withdrawn before it.
  display.Initialize();
  for (const Probe* probe : probes.living) EXPECT_EQ(probe->handling, HANDLING_READ);
  // Any value but zero grants the permission, not just TRUE.
  display->SetDTMWriteHandling(2);
  for (const Probe* probe : probes.living) EXPECT_EQ(probe->handling, HANDLING_READ | HANDLING_WRITE);
}

using Relay = ProbedTest;

TEST_F(Relay, AModuleThatIsCreatedAgainLearnsConnectionFunctionAndLock) {
  display->SetFunctionID(7);
  Open({L"m:M"});
  display->OnConnectionStatusChange(com::Bstr(L"Bus"), 0);
  display->LockGUI();
  // Withdrawing the permission replaces the module, so Field finds a new probe that has heard
  // nothing yet. What it was told before has to be told again.
  display->SetDTMWriteHandling(FALSE);
  std::vector<std::string> calls = Field(L"M").TakeCalls();
  // Keeps the four calls whose order matters here: status and function come before the connection,
  // the lock after it.
  std::erase_if(calls, [](const std::string& call) {
    return !testing::Matches(testing::AnyOf("OnConnectionStatusChange Bus 0", "SetFunctionID 7",
                                            "SetVariableInfo M 1", "LockGUI"))(call);
  });
  EXPECT_THAT(calls, ElementsAre("OnConnectionStatusChange Bus 0", "SetFunctionID 7", "SetVariableInfo M 1",
                                 "LockGUI"));

  // Once the lock is lifted, the next module created must not be locked.
  display->UnlockGUI();
  display->SetDTMWriteHandling(TRUE);
  EXPECT_THAT(Field(L"M").TakeCalls(), testing::Not(testing::Contains("LockGUI")));
}

TEST_F(Relay, PassesTheFramesNewsToTheFieldsThatNeedThem) {
  Open({L"A m:M"});
  Field(L"A").TakeCalls();
  Field(L"M").TakeCalls();
  display->OnConnectionStatusChange(com::Bstr(L"Bus"), 0);
  display->LockGUI();
  display->UnlockGUI();
  // The list for A below starts with the language change, so status and lock did not reach it.
  EXPECT_THAT(Field(L"M").TakeCalls(), ElementsAre("OnConnectionStatusChange Bus 0", "LockGUI", "UnlockGUI"));
  display->OnLanguageIDChange(model.Get());
  display->SetDisplayStyle(0);
  display->SetDisplayStyle(1);
  display->DisplayActivation(FALSE);
  EXPECT_EQ(display.Container()->LayoutDisplay(), S_FALSE);
  EXPECT_THAT(Field(L"A").TakeCalls(),
              ElementsAre("OnLanguageIDChange", "SetDisplayStyle 0", "SetDisplayStyle 1",
                          "SetLayout 80 100 0", "DisplayActivation 0"));
}

TEST_F(Relay, PassesNavigationToTheFrameUntilItIsDisconnected) {
  const auto frame = com::Make<test::FakeContainer>();
  const auto navigation = com::Query<ISTDGUIModuleNavigateCB>(display.control);
  // Without a frame the call succeeds and is lost. Neither the null pointer nor Detach below cuts
  // the connection to the frame; Disconnect does.
  EXPECT_EQ(navigation->Navigate(com::Bstr(L"Early")), S_OK);
  display->SetGenericDtmGuiPtr(frame->Unknown());
  display->SetGenericDtmGuiPtr(nullptr);
  navigation->Detach();
  navigation->Navigate(com::Bstr(L"Setup"));
  display->Disconnect();
  navigation->Navigate(com::Bstr(L"Late"));
  EXPECT_THAT(frame->calls, ElementsAre("Navigate Setup"));
}

TEST_F(Relay, HasTheFrameGiveTheFocusBackOnce) {
  Open({L"A K"});
  // Zero asks for the remembered window. The dialog names it to the frame in the message's lParam,
  // and sends nothing when it remembers none.
  const auto restored = [&] {
    top.received.clear();
    display.Container()->RestoreFocus(0);
    if (top.received.empty()) return HWND{};
    EXPECT_EQ(top.received[0].id, UINT{WM_KX_SETFOCUS});
    return reinterpret_cast<HWND>(top.received[0].lParam);
  };
  EXPECT_EQ(restored(), nullptr);

  const HWND input = Field(L"A").Input();
  SetFocus(input);
  // Replacing K must leave the focus in A. The window is then handed out once and forgotten.
  sdk->Set(L"K", Fact::Handling, sim::kReadable);
  EXPECT_EQ(GetFocus(), input);
  EXPECT_EQ(restored(), input);
  EXPECT_EQ(restored(), nullptr);

  // A window passed in is remembered for the next request with zero.
  display.Container()->RestoreFocus(ui::ToLong(Field(L"K").Input()));
  EXPECT_EQ(restored(), Field(L"K").Input());
  // A remembered window that disappears with its field must not be handed to the frame.
  display.Container()->RestoreFocus(ui::ToLong(input));
  sdk->Set(L"A", Fact::Validity, false);
  test::Pump();  // the field with the focus goes from the message loop
  EXPECT_EQ(restored(), nullptr);
}

}  // namespace
}  // namespace displaydlg_test
