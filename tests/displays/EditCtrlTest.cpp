// The edit control as a user works it, and what the SDK receives of that.
#include "tests/displays/WritingTest.h"

namespace {

using namespace test;
using testing::IsEmpty;

class EditCtrl : public WritingTest {
 protected:
  template <class T>
  void Show(const std::string& type, const T& value, FieldSetup setup = {}, const std::string& more = "") {
    Close();
    const std::string format = type == "DD_FLOAT" ? "<GUI_FORMAT FORMAT_CONTROL='.2f'/>" : "";
    Describe(Variable("V", type, 48, format) + more, English("GLOBAL", Labelled("V", "Damping")));
    sdk->Set(L"V", value);
    setup.controlType = CONTROL_EDIT;
    Open(progid::kEditDisplay, setup);
  }
  // 1.50, within 0 to 30.
  void ShowNumber(FieldSetup setup = {}) {
    sdk->Set(L"V", sim::Fact::Ranges, sim::Ranges({{0, 30}}));
    Show("DD_FLOAT", 1.5, std::move(setup));
  }

  HWND Edit() const { return field->Item(203); }
  std::wstring Text() const { return ui::Text(Edit()); }
  // The focus selects the whole text, so this replaces it.
  void Overtype(const std::wstring& text) {
    SetFocus(Edit());
    Type(text);
  }
  void Submit(const std::wstring& text) {
    Overtype(text);
    PressKey(VK_RETURN);
  }
};

TEST_F(EditCtrl, EnterWritesEachKindOfValueInItsOwnType) {
  const struct {
    const char* type;
    com::Variant before;
    const wchar_t* typed;
    const char* written;
    const wchar_t* shown;
  } kCases[] = {{"DD_FLOAT", com::Variant(1.5), L"12.5", "R8 12.5", L"12.50"},
                {"DD_INT16", com::Variant(1), L"-042", "I4 -42", L"-42"},
                {"DD_UINT32", com::Variant(1ul), L"4294967295", "UI4 4294967295", L"4294967295"},
                {"DD_DATE", sim::Date(2020, 1, 2), L"15.12.2000", "I4 986212", L"12/15/2000"},
                {"DD_VISIBLE_STR", com::Variant(L"old"), L" a&b", "BSTR  a&b", L" a&b"},
                {"DD_VISIBLE_STR_PACKED", com::Variant(L"OLD"), L"lt-40abc", "BSTR LT-40ABC", L"LT-40ABC"}};
  for (const auto& [type, before, typed, written, shown] : kCases) {
    SCOPED_TRACE(type);
    Show(type, before);
    Overtype(typed);
    EXPECT_EQ(State(), kModified);
    EXPECT_EQ(Tip(), L"Press Enter to confirm");
    EXPECT_EQ(ItemCalls(), Calls{kBegin});
    PressKey(VK_RETURN);
    EXPECT_EQ(Text(), shown);
    EXPECT_EQ(State(), kGood);
    EXPECT_EQ(Tip(), L"");
    Leave();
    EXPECT_EQ(ItemCalls(), (Calls{Process(written), kEnd}));
  }
}

TEST_F(EditCtrl, AClickTellsContainerAndFrameAndEnterWritesAnUnchangedValue) {
  ShowNumber({.channel = sim::kOffline});
  Click(Edit());
  EXPECT_EQ(field->container->focus, Edit());
  EXPECT_TRUE(FrameGot(WM_KX_SAVELASTACTIVEWND, reinterpret_cast<LPARAM>(Edit())));
  EXPECT_TRUE(FrameGot(WM_KX_ACTIVATE_MDICHILD, 0));
  PressKey(VK_RETURN);
  EXPECT_EQ(sdk->journal.Calls().back().channel, sim::kOffline);
  EXPECT_EQ(ItemCalls(), (Calls{kBegin, Process("R8 1.5")}));
  // The frame offers these keys to the control first; they must go on to the edit window.
  for (const int key : {VK_LEFT, VK_NEXT, VK_SUBTRACT})
    EXPECT_EQ(SendMessageW(field->Window(), WM_CHAR, key, 0), 0);
}

TEST_F(EditCtrl, ARejectedInputIsExplainedAndNeverWritten) {
  for (const bool confirmation : {true, false}) {
    ShowNumber({.confirmation = confirmation});
    Submit(L"x");
    EXPECT_EQ(State(), confirmation ? kModified : kGood);
    EXPECT_EQ(Tip(), L"");
    Submit(L"-1");
    EXPECT_EQ(State(), kError);
    EXPECT_EQ(Tip(), L"Out of range.\r\n\r\nRange:0.00 .. 30.00");
    Leave();
    EXPECT_EQ(Text(), L"1.50");
    EXPECT_EQ(State(), kGood);
    EXPECT_EQ(Tip(), L"");
    EXPECT_EQ(ItemCalls(), (Calls{kBegin, kEnd}));
  }
}

TEST_F(EditCtrl, InfinityIsWrittenOnlyWithTheFeature) {
  for (const std::string setting : {"always", "Always"}) {
    Show("DD_FLOAT", 1.5, {}, Feature("WriteIEEEValue", setting));
    Submit(L"+INF");
    EXPECT_EQ(sdk->TakeWrites().size(), setting == "Always" ? 1u : 0u);
  }
  EXPECT_EQ(Text(), L"IEEE: +INFINITE");
}

TEST_F(EditCtrl, WhatArrivesDuringAnInputWaitsForEscape) {
  ShowNumber();
  sdk->Set(L"V", sim::Fact::Status, 3);  // "changed", which a new value otherwise acknowledges
  Overtype(L"2");
  sdk->Set(L"V", 7.0);
  sdk->Set(L"V", sim::Fact::Status, 9);
  (*field)->SetFormat(com::Bstr(L".1f"));
  Type(L"3");
  EXPECT_EQ(Text(), L"23");
  EXPECT_EQ(State(), kModified);
  PressKey(VK_ESCAPE);
  EXPECT_EQ(Text(), L"7.0");
  EXPECT_EQ(State(), 9);
  EXPECT_EQ(ItemCalls(), Calls{kBegin});
}

TEST_F(EditCtrl, AValueOutsideTheRangesIsMarkedAsLongAsItIs) {
  ShowNumber();
  sdk->Set(L"V", 40.0);
  EXPECT_EQ(State(), kError);
  sdk->Set(L"V", sim::Fact::Ranges, sim::Ranges({{0, 50}}));
  EXPECT_EQ(State(), kGood);
  Overtype(L"2");
  sdk->Set(L"V", 60.0);
  PressKey(VK_ESCAPE);
  EXPECT_EQ(State(), kError);
  Submit(L"5");
  EXPECT_EQ(State(), kGood);
}

TEST_F(EditCtrl, AFormatThatCannotBeTypedIsNoError) {
  sdk->Set(L"V", sim::Fact::Ranges, sim::Ranges({{0, 30}}));
  Show("DD_INT16", 5);
  (*field)->SetFormat(com::Bstr(L".1f"));
  sdk->Set(L"V", 6);
  EXPECT_EQ(Text(), L"6.0");
  EXPECT_EQ(State(), kGood);
  sdk->Set(L"V", 31);
  EXPECT_EQ(State(), kError);
}

// The SDK widens the device's 255 to a VT_I4 -1.
TEST_F(EditCtrl, AValueIsShownAndWrittenBackAsItsVariableHoldsIt) {
  Show("DD_UINT8", -1);
  EXPECT_EQ(Text(), L"255");
  EXPECT_EQ(State(), kGood);
  SetFocus(Edit());
  PressKey(VK_RETURN);
  EXPECT_EQ(sdk->TakeWrites(), Calls{"V UI4 255"});
  sdk->Set(L"V", 300);
  EXPECT_EQ(Text(), L"");
  EXPECT_EQ(State(), kError);
}

TEST_F(EditCtrl, EnterAloneNeverChangesTheValue) {
  ShowNumber();
  Submit(L"1.0625");
  EXPECT_EQ(Text(), L"1.06");
  PressKey(VK_RETURN);
  Submit(L"1.06");
  EXPECT_EQ(sdk->TakeWrites(), (Calls{"V R8 1.0625", "V R8 1.0625", "V R8 1.06"}));

  // Nor does it take the blanks from the end of a text, which are not shown.
  Show("DD_VISIBLE_STR", L"TAG-7  ");
  EXPECT_EQ(Text(), L"TAG-7");
  SetFocus(Edit());
  PressKey(VK_RETURN);
  EXPECT_EQ(sdk->TakeWrites(), Calls{"V BSTR TAG-7  "});

  // Nor a format that shows what nobody could type.
  const struct {
    const char* type;
    const char* format;
    const wchar_t* shown;
    const char* written;
  } kFormatted[] = {{"DD_UINT8", "X", L"0x80", "V UI4 128"},
                    {"DD_INT16", ".1f", L"128.0", "V I4 128"},
                    {"DD_INT16", "d %%", L"128 %", "V I4 128"},
                    {"DD_INT8", "+d", L"-128", "V I4 -128"},
                    {"DD_INT32", "+d", L"+128", "V I4 128"}};
  for (const auto& [type, format, shown, written] : kFormatted) {
    Close();
    Describe(Variable("V", type, 32, std::string("<GUI_FORMAT FORMAT_CONTROL='") + format + "'/>"),
             English("GLOBAL", Labelled("V", "Damping")));
    sdk->Set(L"V", type == std::string("DD_INT8") ? 0x80 : 128);
    sdk->Set(L"V", sim::Fact::Ranges, sim::Ranges({}));
    Open(progid::kEditDisplay, {.controlType = CONTROL_EDIT});
    EXPECT_EQ(Text(), shown);
    SetFocus(Edit());
    PressKey(VK_RETURN);
    EXPECT_EQ(State(), kGood) << format;
    EXPECT_EQ(sdk->TakeWrites(), Calls{written}) << format;
  }

  sdk->Silence(L"V", sim::Fact::Value);
  Describe(Variable("V", "DD_VISIBLE_STR", 48, ""), English("GLOBAL", Labelled("V", "Tag")));
  Open(progid::kEditDisplay, {.controlType = CONTROL_EDIT});
  Submit(L"");
  EXPECT_THAT(sdk->TakeWrites(), IsEmpty());
}

// Until then the frame's window counts the field as one whose display is not to be left.
TEST_F(EditCtrl, APendingWriteIsNotRepeatedAndItsItemEndsAfterIt) {
  const auto counted = [&] { return GetPropW(field->top.Handle(), kInputsPendingProperty) != nullptr; };
  for (const auto outcome : {sim::Outcome::Success, sim::Outcome::Failure}) {
    ShowNumber();
    AnswerLater(outcome);
    Submit(L"8");
    PressKey(VK_RETURN);
    PressKey(VK_ESCAPE);
    Leave();
    EXPECT_EQ(Text(), L"8");
    EXPECT_EQ(State(), kConfirmed);
    EXPECT_EQ(ItemCalls(), (Calls{kBegin, Process("R8 8")}));
    EXPECT_TRUE(counted());
    sdk->replies.Deliver();
    EXPECT_EQ(Text(), outcome == sim::Outcome::Success ? L"8.00" : L"1.50");
    EXPECT_EQ(State(), kGood);
    // Only once the SDK's call has returned.
    EXPECT_EQ(ItemCalls(), Calls{});
    EXPECT_TRUE(counted());
    Pump();
    EXPECT_EQ(ItemCalls(), Calls{kEnd});
    EXPECT_FALSE(counted());
    EXPECT_TRUE(FrameGot(kInputsEnded, 0));
  }
}

TEST_F(EditCtrl, AnInputThatFollowsAPendingWriteStaysUnconfirmed) {
  ShowNumber();
  AnswerLater();
  Submit(L"8");
  Type(L"9");
  sdk->replies.Deliver();
  Pump();
  EXPECT_EQ(Text(), L"9");
  EXPECT_EQ(State(), kModified);
  EXPECT_EQ(sdk->TakeWrites(), Calls{"V R8 8"});
}

TEST_F(EditCtrl, AWriteThatFailsOrIsRefusedGivesTheFieldBack) {
  ShowNumber();
  sdk->processing.outcome = sim::Outcome::Failure;
  Submit(L"8");
  EXPECT_EQ(Text(), L"1.50");
  sdk->processing.outcome = sim::Outcome::Success;
  sdk->Fail("ProcessItem Menu/V R8 9");
  Submit(L"9");
  EXPECT_EQ(Text(), L"1.50");
  EXPECT_EQ(State(), kNotStarted);
  Submit(L"10");
  EXPECT_EQ(Text(), L"10.00");
}

TEST_F(EditCtrl, TheFieldMayEndAtAnyPointOfAWrite) {
  ShowNumber({.confirmation = false});
  AnswerLater();
  Overtype(L"12");
  Close();
  sdk->replies.Deliver();
  EXPECT_EQ(ItemCalls(), (Calls{kBegin, Process("R8 1"), kEnd}));

  ShowNumber();
  sdk->replies.timing = sim::Timing::InsideCall;
  sdk->processing.onDone = [&](const sim::Call&) {
    sdk->CleanUp("Shutdown", [&] {
      field->Disconnect();
      field->control.Reset();
      field->host.Destroy();
    });
  };
  Submit(L"8");
  EXPECT_EQ(ItemCalls(), (Calls{kBegin, Process("R8 8"), kEnd}));
}

TEST_F(EditCtrl, NothingIsWrittenOnceThePermissionHasGone) {
  ShowNumber();
  Overtype(L"8");
  SetHandling(HANDLING_READ);
  PressKey(VK_RETURN);
  EXPECT_EQ(Text(), L"1.50");
  // The way of the display dialog, which then makes the field anew.
  SetHandling(HANDLING_READ | HANDLING_WRITE);
  Type(L"9");
  field->Disconnect();
  EXPECT_EQ(Tip(), L"");
  PressKey(VK_RETURN);
  EXPECT_EQ(ItemCalls(), (Calls{kBegin, kEnd}));
}

TEST_F(EditCtrl, WithoutConfirmationEachKeyWritesWhatWasTypedSoFar) {
  ShowNumber({.confirmation = false});
  Overtype(L"12.5");
  EXPECT_EQ(sdk->TakeWrites(), (Calls{"V R8 1", "V R8 12", "V R8 12", "V R8 12.5"}));
  EXPECT_EQ(Text(), L"12.5");
  sdk->Set(L"V", 20.0);
  EXPECT_EQ(Text(), L"20.00");

  // A slow device gets the end of the input, also when the user has moved on.
  AnswerLater();
  Type(L"3.25");
  Leave();
  for (int reply = 0; reply < 2; ++reply) {
    sdk->replies.Deliver();
    Pump();
  }
  EXPECT_EQ(ItemCalls(), (Calls{Process("R8 3"), Process("R8 3.25"), kEnd}));
  EXPECT_EQ(Text(), L"3.25");
}

// What is typed during a pending write follows it once the SDK's call that ended it has returned, unless
// Escape drops it and brings the device's value back.
TEST_F(EditCtrl, WhatIsTypedDuringAPendingWriteFollowsItUnlessEscapeDropsIt) {
  ShowNumber({.confirmation = false});
  AnswerLater();
  Overtype(L"1");
  Type(L"2");
  sdk->replies.Deliver();
  EXPECT_EQ(ItemCalls(), (Calls{kBegin, Process("R8 1")}));
  Pump();
  EXPECT_EQ(ItemCalls(), Calls{Process("R8 12")});
  sdk->replies.Deliver();
  SendMessageW(Edit(), EM_SETSEL, 0, -1);
  Type(L"2");
  Type(L"5");
  PressKey(VK_ESCAPE);
  EXPECT_EQ(Text(), L"12.00");
  sdk->replies.Deliver();
  Pump();
  EXPECT_EQ(ItemCalls(), Calls{Process("R8 2")});
  EXPECT_EQ(Text(), L"2.00");
}

// The SDK may let input through inside a call of another field, and what the input would write or end then
// waits for the call's end. The display may be left before that, and its menu after it: what waited comes
// first, and nothing after.
TEST_F(EditCtrl, WhatWaitsIsDoneBeforeItsDisplayIsLeft) {
  // As the frame's window counts them.
  std::optional<dispbase::SdkCall> call;
  const auto otherCall = [&](bool underWay) {
    underWay ? static_cast<void>(call.emplace(field->top.Handle())) : call.reset();
  };
  const auto leaveDisplay = [&] {
    (*field)->DisplayActivation(0);
    const Calls calls = ItemCalls();
    sdk->replies.Deliver();
    Pump();
    EXPECT_THAT(ItemCalls(), IsEmpty());
    return calls;
  };
  for (const bool confirmation : {true, false}) {
    SCOPED_TRACE(confirmation);
    ShowNumber({.confirmation = confirmation});
    SetFocus(Edit());
    otherCall(true);
    Type(L"8");
    if (confirmation) PressKey(VK_RETURN);
    Leave();
    otherCall(false);
    EXPECT_EQ(leaveDisplay(), (Calls{kBegin, Process("R8 8"), kEnd}));
  }

  ShowNumber();
  SetFocus(Edit());
  otherCall(true);
  Leave();
  otherCall(false);
  EXPECT_EQ(leaveDisplay(), (Calls{kBegin, kEnd}));

  // What was typed during a write follows it once the SDK's call that ended it has returned.
  ShowNumber({.confirmation = false});
  AnswerLater();
  Overtype(L"1");
  Type(L"2");
  Leave();
  sdk->replies.Deliver();
  EXPECT_EQ(leaveDisplay(), (Calls{kBegin, Process("R8 1"), Process("R8 12"), kEnd}));
}

// The frame waits with leaving a display until its fields' writes have ended; a container that does not
// finds that the item ends with the display, also while its write is pending, and begins anew with it.
TEST_F(EditCtrl, AWriteThatIsPendingWhenTheDisplayIsLeftLeavesTheFieldWorking) {
  ShowNumber();
  AnswerLater();
  Submit(L"8");
  (*field)->DisplayActivation(0);
  EXPECT_EQ(ItemCalls(), (Calls{kBegin, Process("R8 8"), kEnd}));
  Leave();
  (*field)->DisplayActivation(1);
  SetFocus(Edit());
  EXPECT_EQ(ItemCalls(), Calls{kBegin});
  sdk->replies.Deliver();
  Pump();
  Submit(L"9");
  sdk->replies.Deliver();
  EXPECT_EQ(ItemCalls(), Calls{Process("R8 9")});
}

TEST_F(EditCtrl, OnlyAWholeTypedPasswordIsWritten) {
  for (const bool confirmation : {true, false}) {
    Show("DD_PASSWORD", L"secret", {.confirmation = confirmation});
    EXPECT_EQ(Text(), L"******");
    Submit(L"");
    // Typing behind the mask, taking a character off it, and undoing: none of it leaves any of the mask.
    PressKey(VK_END);
    Type(L"a*1");
    PressKey(VK_RETURN);
    PressKey(VK_RETURN);
    EXPECT_EQ(Text(), L"***");
    PressKey(VK_END);
    PressKey(VK_BACK);
    EXPECT_EQ(State(), kModified);
    Type(L"x");
    SendMessageW(Edit(), EM_UNDO, 0, 0);
    Type(L"b2");
    PressKey(VK_RETURN);
    Type(L"zz");
    PressKey(VK_ESCAPE);
    PressKey(VK_RETURN);
    EXPECT_EQ(sdk->TakeWrites(), (Calls{"V BSTR a*1", "V BSTR b2"}));
  }
}

TEST_F(EditCtrl, AReadOnlyFieldShowsItsTextAndTakesNoFocus) {
  for (const FieldSetup& setup :
       {FieldSetup{.handling = HANDLING_READ}, FieldSetup{.displayCondition = kDISPLAYREADONLY}}) {
    Show("DD_VISIBLE_STR", L"R&D", setup);
    EXPECT_EQ(ui::Text(field->Item(kReadOnly)), L" R&&D");
    EXPECT_TRUE(IsWindowVisible(field->Item(kReadOnly)));
    EXPECT_EQ(ui::Style(Edit()) & (WS_VISIBLE | WS_TABSTOP | WS_DISABLED), DWORD{WS_DISABLED});
    long cursorWindow = 1;
    (*field)->GetPossibleCursorWindow(&cursorWindow);
    EXPECT_EQ(cursorWindow, 0);
  }
}

TEST_F(EditCtrl, ItObservesItsVariableAndAsksForRoomOnlyWhenItNeedsMore) {
  using enum sim::Fact;
  Show("DD_VISIBLE_STR", L"a");
  EXPECT_EQ(ui::Text(field->Item(kLabel)), L"Damping: ");
  EXPECT_EQ(sdk->Observed(L"V", sim::kOnline), (std::vector{Value, Ranges, Unit, Status}));
  const int requests = field->container->layoutRequests, width = ui::Width(ui::ScreenRect(Edit()));
  sdk->Set(L"V", L"b");
  EXPECT_EQ(field->container->layoutRequests, requests);
  sdk->Set(L"V", std::wstring(30, L'W'));
  EXPECT_GT(ui::Width(ui::ScreenRect(Edit())), 2 * width);
  field->Disconnect();
  EXPECT_THAT(sdk->Leftovers(), IsEmpty());
}

}  // namespace
