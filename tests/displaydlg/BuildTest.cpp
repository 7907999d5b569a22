/*
 * Builds displays from short page descriptions and checks what each field's control is told, what
 * the dialog registers with the SDK and what Initialize returns. A description goes to the device
 * first, then Initialize creates the controls, which are probes that write down their calls. The
 * calls are taken from the probes as text, so an expected list fixes both order and arguments. The
 * later tests report menus and types while the display is open and watch placeholders turn into
 * fields.
 */
#include <windows.h>

#include <commctrl.h>

#include "platform/com/Bstr.h"
#include "tests/displaydlg/ProbedTest.h"

namespace displaydlg_test {
namespace {

using testing::Contains;

// Keeps what the dialog sends to its progress window. The PBM_ messages start above WM_USER, so
// the limit leaves out ordinary window traffic such as painting and sizing.
class ProgressBar : public ui::Window {
 public:
  using Messages = std::vector<std::tuple<UINT, WPARAM, LPARAM>>;
  explicit ProgressBar(HWND parent) { Create({.className = L"Static", .parent = parent}); }

  Messages received;

 private:
  ui::Result OnMessage(const ui::Message& message) override {
    if (message.id >= WM_USER) received.emplace_back(message.id, message.wParam, message.lParam);
    return ui::kUnhandled;
  }
};

using Build = ProbedTest;

TEST_F(Build, ConfiguresEachKindOfFieldInOrder) {
  Describe(Page{L"R m:M h:H"}.Description());
  display->OnConnectionStatusChange(com::Bstr(L"Bus"), 1);
  display->SetFunctionID(7);
  display->SetDisplayStyle(4);
  EXPECT_EQ(display.Initialize(sim::kOffline), S_FALSE);

  // A true bool is noted as -1, the value of VARIANT_TRUE, while IsWindow gives a plain 1. The
  // final 0 of SetVariableInfo and EnableObservers is the offline channel.
  EXPECT_THAT(
      Field(L"R").TakeCalls(),
      ElementsAre("SetBaseDisplayDlg", "SetType 2 1 1", "SetCmdHandler 1", "SetHandlingType 1",
                  "SetHandlingByDisplay", "SetDDMenuID -1 Menu 0", "SetModuleID Main", "SetVariableInfo R 0",
                  "SetDisplayStyle 4", "SetDisplayConfirmation -1", "EnableObservers 0"));
  // A module gets its size through SetFontInfo: the name is empty, hence the two blanks, and 40
  // and 120 are the HEIGHT and WIDTH of its description. Connection status and function ID reach
  // the module but not the variable.
  EXPECT_THAT(
      Field(L"M").TakeCalls(),
      ElementsAre("SetBaseDisplayDlg", "SetType 4 30 15", "SetCmdHandler 1", "SetHandlingType 3",
                  "SetHandlingByDisplay", "SetFontInfo  40 120", "OnConnectionStatusChange Bus 1",
                  "SetFunctionID 7", "SetDDMenuID -1 Menu 0", "SetModuleID Main", "SetVariableInfo M 0",
                  "SetDisplayStyle 4", "SetDisplayConfirmation -1", "EnableObservers 0"));
  EXPECT_THAT(Field(L"H").TakeCalls(),
              testing::IsSupersetOf({"SetType 7 26 14", "SetFontInfo Arial 10 700"}));
}

TEST_F(Build, ObservesValidityConditionalHandlingAndTheMenuOnItsChannel) {
  Open({L"A K"});
  EXPECT_THAT(sdk->Observed(L"A", sim::kOnline), ElementsAre(Fact::Validity));
  EXPECT_THAT(sdk->Observed(L"K", sim::kOnline), ElementsAre(Fact::Validity, Fact::Handling));
  EXPECT_THAT(sdk->Observed(L"Menu", sim::kOnline), ElementsAre(Fact::MenuItems));

  // Drops the calls made while opening, so that the next list holds the shutdown alone: first the
  // menu, then the fields in row order, each registration deactivated before it is unadvised.
  sdk->journal.TakeCalls();
  display->Disconnect();
  EXPECT_THAT(sdk->journal.TakeCalls(),
              ElementsAre("Deactivate Menu:12", "Unadvise Menu:12", "Deactivate A:5", "Unadvise A:5",
                          "Deactivate K:5", "Unadvise K:5", "Deactivate K:6", "Unadvise K:6"));
  EXPECT_EQ(display.Initialize(), S_FALSE);
  EXPECT_EQ(display.Fields(), L"");
}

TEST_F(Build, LeavesOutRepeatsAndRowsThatFailAndCountsThemAll) {
  probes.onCall = [](Probe&, const std::string& call) {
    return call == "SetVariableInfo B 1" ? E_FAIL : S_OK;
  };
  ProgressBar progress(top.Handle());
  display.progressWindow = progress.Handle();
  // Nine rows leave three fields. The second A repeats a variable, X has no control, __1 still
  // waits, the hook fails B, Unknown is not declared and the gap has no window. The module A
  // stays, since it is no repeat of the variable A.
  Open({L"A A X __1 B Unknown _ m:A C"});
  EXPECT_EQ(display.Fields(), L"A A C");
  EXPECT_EQ(probes.living.size(), 3u);

  // Every row makes a step, shown or not: range 0 to 9, step 1, nine steps, then the position is
  // set to 9.
  ProgressBar::Messages expected(9, {PBM_STEPIT, 0, 0});
  expected.insert(expected.begin(), {{PBM_SETRANGE, 0, MAKELPARAM(0, 9)}, {PBM_SETSTEP, 1, 0}});
  expected.emplace_back(PBM_SETPOS, 9, 0);
  EXPECT_EQ(progress.received, expected);
}

TEST_F(Build, FailsWithNothingToShowOrWhenTheLastRowDoes) {
  // In "A X" the first row succeeds and the last fails. The whole call then fails, and the
  // registrations of A must be gone as well.
  for (const wchar_t* rows : {L"", L"A X"}) {
    Describe(Page{rows}.Description());
    Display failing(*this, top.Handle());
    EXPECT_EQ(failing.Initialize(), E_FAIL);
    EXPECT_THAT(sdk->facts.Active(), IsEmpty());
  }
  display.displayId = L"Unknown";
  EXPECT_EQ(display.Initialize(), E_FAIL);
}

TEST_F(Build, TakesItsArgumentsFromTheFirstCallThatIsComplete) {
  EXPECT_EQ(display.Initialize(), S_FALSE);  // there is no model yet
  Describe(Page{L"A"}.Description());
  EXPECT_EQ(display.Initialize(2), E_INVALIDARG);
  EXPECT_EQ(display.Initialize(-1), E_INVALIDARG);
  EXPECT_THAT(sdk->journal.TakeCalls(), IsEmpty());

  // From here the arguments are fixed. The later call names another display and the offline
  // channel, yet it builds A a second time, online and still active, and returns S_OK where the
  // first build gave S_FALSE.
  display.Open();
  display.displayId = L"Unknown";
  EXPECT_EQ(display.Initialize(sim::kOffline), S_OK);
  EXPECT_EQ(probes.connections[L"A"], 2);
  EXPECT_THAT(Field(L"A").TakeCalls(),
              testing::IsSupersetOf({"SetVariableInfo A 1", "DisplayActivation 1", "SetLayout 80 100 0"}));
}

TEST_F(Build, FollowsTheModulesFeatures) {
  // The value 'Disabled' is compared with its case. A width of 12 or an unreadable one gives 30,
  // nine digits are read as 50, and with ten digits the probe keeps its own 100.
  const std::pair<const char*, const char*> cases[] = {
      {"NAME='DisplayConfirmation' VALUE='Disabled'", "SetDisplayConfirmation 0"},
      {"NAME='DisplayConfirmation' VALUE='disabled'", "SetDisplayConfirmation -1"},
      {"NAME='DisplayMaxValueUnitWidth' VALUE='12'", "SetLayout 80 30 0"},
      {"NAME='DisplayMaxValueUnitWidth' VALUE='wide'", "SetLayout 80 30 0"},
      {"NAME='DisplayMaxValueUnitWidth' VALUE='000000050'", "SetLayout 80 50 0"},
      {"NAME='DisplayMaxValueUnitWidth' VALUE='0000000050'", "SetLayout 80 100 0"},
  };
  for (const auto& [feature, call] : cases) {
    Describe(Page{L"A", feature}.Description());
    Display shown(*this, top.Handle());
    shown.Open();
    EXPECT_THAT(Field(L"A").TakeCalls(), Contains(call)) << feature;
  }
}

using Placeholder = ProbedTest;

// Type numbers as the SDK reports them. Controls may be given another number: 30 reaches SetType
// as 37 below.
constexpr long kSdkFloat = 1;
constexpr long kSdkFixedPoint32 = 30;

TEST_F(Placeholder, GetsItsFieldOnceNameAndTypeAreKnown) {
  Open({L"A __1 __2"});
  EXPECT_EQ(display.Fields(), L"A");
  // A has a row of its own, so C and D are left for the two placeholders. Neither appears before
  // its type is reported.
  ReportMenu({{L"A"}, {L"C"}, {L"D"}});
  EXPECT_EQ(display.Fields(), L"A");

  // The last row still waits, and the others work all the same.
  sdk->Set(L"C", Fact::Type, kSdkFixedPoint32);
  EXPECT_EQ(display.Fields(), L"A C");
  EXPECT_EQ(display.Place(L"C"), "5,30,231,50");
  EXPECT_THAT(Field(L"C").TakeCalls(), Contains("SetType 2 37 1"));
  EXPECT_THAT(sdk->Observed(L"C", sim::kOnline), ElementsAre(Fact::Type, Fact::Validity));

  sdk->Set(L"D", Fact::Type, kSdkFloat);
  EXPECT_EQ(display.Fields(), L"A C D");
  // The connection count of A shows whether it was built again. A type that is already known must
  // not cause that, nor must a second argument of 3 or -1.
  const int builds = probes.connections[L"A"];
  sdk->Set(L"D", Fact::Type, kSdkFloat);
  display.Container()->SetType(kSdkFloat, 3);
  display.Container()->SetType(kSdkFloat, -1);
  EXPECT_EQ(probes.connections[L"A"], builds);
}

TEST_F(Placeholder, FollowsLaterReportsWithOneBuildEach) {
  sdk->Set(sim::kAnyItem, Fact::Type, kSdkFloat);
  ReportMenu({{L"A"}, {L"B"}});
  Open({L"__1 __2"});
  EXPECT_EQ(display.Fields(), L"A B");

  // The hidden B uses up no placeholder, so D moves up behind C. The count of 1 for C shows that
  // the report led to a single build.
  ReportMenu({{L"C"}, {L"B", MenuItem::kHidden}, {L"D"}});
  EXPECT_EQ(display.Fields(), L"C D");
  EXPECT_EQ(probes.connections[L"C"], 1);
  EXPECT_THAT(sdk->Observed(L"A", sim::kOnline), IsEmpty());

  ReportMenu({{L"D"}});
  EXPECT_EQ(display.Fields(), L"D");
}

}  // namespace
}  // namespace displaydlg_test
