// The enumeration control in each of its presentations, and what the SDK receives of the user's choice.
#include "tests/common/Heap.h"
#include "tests/displays/WritingTest.h"

namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using Marks = std::vector<int>;

// As the SDK may hand a byte over.
com::Variant Byte(BYTE value) {
  // VT_UI1 has no sign, so Byte(255) arrives as 255, while the plain -1 that the tests also set
  // has the same low 8 bits with a sign.
  VARIANT byte{};
  byte.vt = VT_UI1;
  byte.bVal = value;
  return com::Variant(byte);
}

// The last two items have the same text.
constexpr char kVariable[] =
    "<VAR_DEC VAR_ID='V'><DATATYPE SIZE_IN_BIT='32' COND='1'>DD_ENUM32</DATATYPE><MODIFIER "
    "HANDLING='READONLY'/>"
    "<ENUM_ITEM VALUE='1'/><ENUM_ITEM VALUE='2'/><ENUM_ITEM VALUE='4'/><ENUM_ITEM VALUE='8'/></VAR_DEC>";
// In English three of the texts begin with a b in either case, which the letter test steps
// through. In German all four differ, so Kies can only be the item 8.
constexpr char kTexts[] =
    "<LANG ID='en' DEFAULT='1'><SCOPE ID='GLOBAL'><ID NAME='V'><LABEL>Medium</LABEL><ENUM ID='1'>Brine</ENUM>"
    "<ENUM ID='2'>Oil</ENUM><ENUM ID='4'>bulk</ENUM><ENUM ID='8'>bulk</ENUM></ID></SCOPE></LANG>"
    "<LANG ID='de'><SCOPE ID='GLOBAL'><ID NAME='V'><LABEL>Stoff</LABEL><ENUM ID='1'>Sole</ENUM>"
    "<ENUM ID='2'>Diesel</ENUM><ENUM ID='4'>Sand</ENUM><ENUM ID='8'>Kies</ENUM></ID></SCOPE></LANG>";

// The helpers find out which control the presentation has made and act on that one, so a single
// test body can serve all four presentations. Positions count from 0 in the order in which the
// valid items are shown, not by item value.
class EnumCtrl : public WritingTest {
 protected:
  // With the value 1 and the items in their described order, a field that is shown without further
  // changes has position 0 marked.
  EnumCtrl() {
    Describe(kVariable, kTexts);
    sdk->Set(L"V", 1);
  }

  // Overwrites whatever control type the setup carries. A test may call it repeatedly, but the
  // description and any valid items must be set before.
  void Show(enCtrlType type, FieldSetup setup = {}) {
    setup.controlType = type;
    Open(progid::kEnumDisplay, setup);
  }

  // These return null if the field has no such control, and the tests use that to tell the
  // presentations apart: neither a combo box nor a list means buttons.
  HWND Combo() const { return field->Item(203); }
  HWND List() const { return field->Item(205); }
  // Marked and Choose use the index in this vector as the item's position, so the buttons must
  // come in the order of the items.
  std::vector<HWND> Buttons() const { return Descendants(field->Window(), L"Button"); }

  // The positions of the items that are marked.
  Marks Marked() const {
    Marks marks;
    // CB_ERR and LB_ERR are -1 as well, so a control without a selection and a field without
    // either control both fall out at the test below.
    const LRESULT selected = Combo()  ? SendMessageW(Combo(), CB_GETCURSEL, 0, 0)
                             : List() ? SendMessageW(List(), LB_GETCURSEL, 0, 0)
                                      : -1;
    if (selected >= 0) marks.push_back(static_cast<int>(selected));
    for (int index = 0; const HWND button : Buttons()) {
      if (SendMessageW(button, BM_GETCHECK, 0, 0)) marks.push_back(index);
      ++index;
    }
    return marks;
  }

  // With the mouse.
  void Choose(int index) {
    // The first click only opens the drop-down. Its rows belong to a separate list window, which
    // has to be fetched from the combo box before the row can be clicked.
    if (Combo()) {
      ClickRow(Combo(), 0);
      // GetComboBoxInfo fails unless cbSize is set.
      COMBOBOXINFO info{.cbSize = sizeof(info)};
      GetComboBoxInfo(Combo(), &info);
      ClickItem(info.hwndList, index);
    } else if (List()) {
      ClickItem(List(), index);
    } else {
      // Each button is a window of its own, so the click goes to its top and not to a row further
      // down. at() throws if the item has no button.
      ClickRow(Buttons().at(index), 0);
    }
  }
  void ClickItem(HWND list, int index) {
    RECT row{};
    SendMessageW(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&row));
    ClickRow(list, row.top);
  }
  // Left and right in turn, so that no two clicks make a double click.
  void ClickRow(HWND window, int top) { Click(window, {++clicks % 2 ? 8 : 30, top + 8}); }
  // As the frame passes an arrow key on.
  LRESULT Arrow(int key) const { return SendMessageW(field->Window(), WM_CHAR, key, 0); }

  // Runs on through the whole test: odd clicks land at x = 8 and even ones at x = 30, even when
  // they come from separate calls of Choose.
  int clicks = 0;
};

// One presentation and what the same click has to give in it.
struct Style {
  enCtrlType type;
  // After a click on the third item, while the value is 1.
  Marks marks;
  // The type and number of the write. Process turns it into the entry that ItemCalls reports.
  const char* value;
};

void PrintTo(const Style& style, std::ostream* out) { *out << "type " << style.type; }

// Hides the Show of the base, so that these tests can't pick a type other than their parameter's.
class EnumStyle : public EnumCtrl, public testing::WithParamInterface<Style> {
 protected:
  void Show(FieldSetup setup = {}) { EnumCtrl::Show(GetParam().type, std::move(setup)); }
  const std::string written = Process(GetParam().value);
  const Marks chosen = GetParam().marks;
};

// A click replaces the choice in the first three, which gives the third item's 4. A check box adds
// to the box that is already checked, so positions 0 and 2 are marked and 1 | 4 = 5 is written.
INSTANTIATE_TEST_SUITE_P(, EnumStyle,
                         testing::Values(Style{CONTROL_COMBO, {2}, "I4 4"}, Style{CONTROL_LIST, {2}, "I4 4"},
                                         Style{CONTROL_RADIO, {2}, "I4 4"},
                                         Style{CONTROL_CHECKBOX, {0, 2}, "I4 5"}));

// Positions 2 and 3 both read "bulk". A control that found its item again by text could write 8
// where 4 was chosen.
TEST_P(EnumStyle, EnterWritesTheChosenItemEvenIfAnotherHasItsText) {
  Show();
  EXPECT_THAT(Marked(), ElementsAre(0));
  Choose(2);
  EXPECT_EQ(State(), kModified);
  EXPECT_EQ(Tip(), L"Press Enter to confirm");
  EXPECT_EQ(field->container->focus, GetFocus());
  // ItemCalls hands over only what was recorded since it was last asked, so the expectation at the
  // end starts after this kBegin.
  EXPECT_EQ(ItemCalls(), Calls{kBegin});
  PressKey(VK_RETURN);
  EXPECT_EQ(State(), kGood);
  EXPECT_EQ(Tip(), L"");
  Leave();
  EXPECT_EQ(Marked(), chosen);
  EXPECT_EQ(ItemCalls(), (Calls{written, kEnd}));
}

// During a selection neither a new value nor a new order of items disturbs the marks. Escape then
// shows both at once: the value 2 is at position 3 of {8, 4, 1, 2}.
TEST_P(EnumStyle, WhatArrivesDuringASelectionIsShownWhenItIsCancelled) {
  Show();
  Choose(2);
  sdk->Set(L"V", 2);
  sdk->Set(L"V", sim::Fact::ValidItems, sim::ValidItems({8, 4, 1, 2}));
  EXPECT_EQ(Marked(), chosen);
  PressKey(VK_ESCAPE);
  EXPECT_THAT(Marked(), ElementsAre(3));
  EXPECT_EQ(State(), kGood);
  // Leaving without Enter cancels too. Both selections share one kBegin, and kEnd follows with no
  // write between them.
  Choose(0);
  Leave();
  EXPECT_THAT(Marked(), ElementsAre(3));
  EXPECT_EQ(State(), kGood);
  EXPECT_EQ(Tip(), L"");
  EXPECT_EQ(ItemCalls(), (Calls{kBegin, kEnd}));
}

// A combo box, a radio button or a check box writes as soon as it is clicked. In a list the click
// only selects, and Enter writes.
TEST_P(EnumStyle, WithoutConfirmationOnlyAListWaitsForEnter) {
  Show({.confirmation = false});
  Choose(2);
  if (List()) {
    EXPECT_EQ(ItemCalls(), Calls{kBegin});
    PressKey(VK_RETURN);
    EXPECT_EQ(ItemCalls(), Calls{written});
  } else {
    EXPECT_EQ(ItemCalls(), (Calls{kBegin, written}));
  }
  // Once the write is done nothing is pending, so a new value is shown at once.
  sdk->Set(L"V", 2);
  EXPECT_THAT(Marked(), ElementsAre(1));
}

TEST_P(EnumStyle, TheOutcomeDecidesWhatIsShownWheneverItComes) {
  Show();
  sdk->processing.outcome = sim::Outcome::Failure;
  Choose(2);
  PressKey(VK_RETURN);
  EXPECT_THAT(Marked(), ElementsAre(0));
  Leave();
  EXPECT_EQ(ItemCalls(), (Calls{kBegin, written, kEnd}));

  // Failure has to come first. It leaves the value at 1, from which the second round must start:
  // after a success the check boxes would hold 5, and the same click would clear the 4.
  for (const auto outcome : {sim::Outcome::Failure, sim::Outcome::Success}) {
    AnswerLater(outcome);
    Choose(2);
    PressKey(VK_RETURN);
    EXPECT_EQ(State(), kConfirmed);
    // While the reply is outstanding, a further choice, Enter and leaving add no call: the list
    // below still ends with the first write.
    Choose(1);
    PressKey(VK_RETURN);
    Leave();
    EXPECT_EQ(ItemCalls(), (Calls{kBegin, written}));
    sdk->replies.Deliver();
    EXPECT_EQ(Marked(), outcome == sim::Outcome::Success ? chosen : Marks{0});
    EXPECT_EQ(State(), kGood);
    // The field was left while its write was outstanding, so kEnd is expected only after the reply
    // has come and messages have been pumped.
    Pump();
    EXPECT_EQ(ItemCalls(), Calls{kEnd});
  }
}

TEST_P(EnumStyle, ADeviceThatTakesAnotherValueIsBelieved) {
  Show();
  // The write of the third item succeeds, but the device reports 1 as it finishes. The mark must
  // follow that report and not the user's choice.
  sdk->processing.onDone = [&](const sim::Call&) { sdk->Set(L"V", 1); };
  Choose(2);
  PressKey(VK_RETURN);
  EXPECT_THAT(Marked(), ElementsAre(0));
}

// The permission counts when Enter is pressed, not when the selection began. The choice is dropped
// and the mark returns to the value 1.
TEST_P(EnumStyle, NothingIsWrittenOnceThePermissionHasGone) {
  Show();
  Choose(2);
  SetHandling(HANDLING_READ);
  PressKey(VK_RETURN);
  EXPECT_THAT(Marked(), ElementsAre(0));
  EXPECT_EQ(ItemCalls(), Calls{kBegin});
}

TEST_P(EnumStyle, TheFieldMayEndAtAnyPointOfAWrite) {
  for (const auto timing : {sim::Timing::InsideCall, sim::Timing::Later}) {
    // The round before may have changed the value, and the 5 expected of the check boxes holds
    // only if they start from 1.
    sdk->Set(L"V", 1);
    Show();
    // Runs from onDone and again after Enter, so the order varies with the timing and the field
    // may already have ended when it is called.
    auto end = [&] {
      sdk->CleanUp("Shutdown", [&] {
        field->Disconnect();
        field->control.Reset();
        field->host.Destroy();
      });
    };
    sdk->replies.timing = timing;
    sdk->processing.onDone = [&](const sim::Call&) { end(); };
    Choose(2);
    PressKey(VK_RETURN);
    end();
    sdk->replies.Deliver();
    EXPECT_EQ(ItemCalls(), (Calls{kBegin, written, kEnd}));
  }
}

// A value that has not been reported is no error: the state stays good, but there is nothing to
// mark and nothing for Enter to write.
TEST_P(EnumStyle, NothingIsMarkedBeforeTheDeviceHasReported) {
  sdk->Silence(L"V", sim::Fact::Value);
  sdk->Set(L"V", sim::Fact::ValidItems, sim::ValidItems({1, 2}));
  Show();
  EXPECT_THAT(Marked(), IsEmpty());
  EXPECT_EQ(State(), kGood);
  // Takes the first tab stop of the field, whichever control the presentation has.
  SetFocus(GetNextDlgTabItem(field->Window(), nullptr, FALSE));
  PressKey(VK_RETURN);
  EXPECT_THAT(sdk->TakeWrites(), IsEmpty());
}

TEST_P(EnumStyle, AnItemWithdrawnDuringTheSelectionIsNotWritten) {
  Show();
  Choose(2);
  // The chosen 4 is gone, so Enter falls back to the value 1, which is now at position 1.
  sdk->Set(L"V", sim::Fact::ValidItems, sim::ValidItems({2, 1}));
  PressKey(VK_RETURN);
  EXPECT_THAT(Marked(), ElementsAre(1));
  EXPECT_EQ(State(), kGood);
  EXPECT_THAT(sdk->TakeWrites(), IsEmpty());
}

TEST_F(EnumCtrl, AValueThatIsNoValidItemMarksNothingAndEnterWritesNothing) {
  for (const enCtrlType type : {CONTROL_COMBO, CONTROL_LIST, CONTROL_RADIO}) {
    // The value stays 1 throughout. It must be valid again when each round opens its field,
    // because the round withdraws it next.
    sdk->Set(L"V", sim::Fact::ValidItems, sim::ValidItems({1, 2, 4}));
    Show(type, {.confirmation = false});
    sdk->Set(L"V", sim::Fact::ValidItems, sim::ValidItems({2, 4}));
    EXPECT_THAT(Marked(), IsEmpty());
    EXPECT_EQ(State(), kError);
    SetFocus(GetNextDlgTabItem(field->Window(), nullptr, FALSE));
    PressKey(VK_RETURN);
    EXPECT_EQ(ItemCalls(), Calls{kBegin});
    // The same value becomes valid again and is marked at its new position, without a new report
    // of the value.
    sdk->Set(L"V", sim::Fact::ValidItems, sim::ValidItems({2, 1}));
    EXPECT_THAT(Marked(), ElementsAre(1));
    EXPECT_EQ(State(), kGood);
  }
}

TEST_F(EnumCtrl, AValueIsReadAtTheWidthOfItsType) {
  Describe(
      "<VAR_DEC VAR_ID='V'><DATATYPE SIZE_IN_BIT='8'>DD_ENUM8</DATATYPE><MODIFIER HANDLING='READONLY'/>"
      "<ENUM_ITEM VALUE='1'/><ENUM_ITEM VALUE='255'/></VAR_DEC>",
      "<LANG ID='en' DEFAULT='1'><SCOPE ID='GLOBAL'><ID NAME='V'><ENUM ID='1'>One</ENUM>"
      "<ENUM ID='255'>All</ENUM></ID></SCOPE></LANG>");
  // The low 8 bits of -1 are 0xFF, which is the item 255.
  sdk->Set(L"V", -1);
  Show(CONTROL_COMBO);
  EXPECT_THAT(Marked(), ElementsAre(1));
  EXPECT_EQ(State(), kGood);
  // 511 is 0x1FF. Cut to 8 bits it would be 255 too, but it doesn't fit the type and must count as
  // an error.
  sdk->Set(L"V", 511);
  EXPECT_THAT(Marked(), IsEmpty());
  EXPECT_EQ(State(), kError);
  SetFocus(Combo());
  PressKey(VK_RETURN);
  EXPECT_EQ(ItemCalls(), Calls{kBegin});
  sdk->Set(L"V", short{1});
  EXPECT_THAT(Marked(), ElementsAre(0));
  EXPECT_EQ(State(), kGood);

  // An item may have its 8 bits with a sign. It is the same 8 bits however the SDK hands them over, and its
  // choice writes the item as the description has it.
  Describe(
      "<VAR_DEC VAR_ID='V'><DATATYPE SIZE_IN_BIT='8'>DD_ENUM8</DATATYPE><MODIFIER HANDLING='READONLY'/>"
      "<ENUM_ITEM VALUE='1'/><ENUM_ITEM VALUE='-1'/></VAR_DEC>",
      "<LANG ID='en' DEFAULT='1'><SCOPE ID='GLOBAL'><ID NAME='V'><ENUM ID='1'>One</ENUM>"
      "<ENUM ID='-1'>All</ENUM></ID></SCOPE></LANG>");
  sdk->Set(L"V", -1);
  Show(CONTROL_LIST);
  EXPECT_THAT(Marked(), ElementsAre(1));
  // Going back to 1 first makes sure that the next report has to move the mark.
  sdk->Set(L"V", 1);
  sdk->Set(L"V", Byte(255));
  EXPECT_THAT(Marked(), ElementsAre(1));
  EXPECT_EQ(State(), kGood);
  sdk->Set(L"V", 1);
  Choose(1);
  PressKey(VK_RETURN);
  EXPECT_EQ(sdk->TakeWrites(), Calls{"V I4 -1"});
  EXPECT_THAT(Marked(), ElementsAre(1));

  // So are the bits of a box.
  Describe(
      "<VAR_DEC VAR_ID='V'><DATATYPE SIZE_IN_BIT='8'>DD_BIT_ENUM8</DATATYPE><MODIFIER HANDLING='READONLY'/>"
      "<ENUM_ITEM VALUE='1'/><ENUM_ITEM VALUE='-128'/></VAR_DEC>",
      "<LANG ID='en' DEFAULT='1'><SCOPE ID='GLOBAL'><ID NAME='V'><ENUM ID='1'>Low</ENUM>"
      "<ENUM ID='-128'>Top</ENUM></ID></SCOPE></LANG>");
  // 0x81 has bits 0 and 7, and the low 8 bits of -128 are 0x80, so both boxes are checked.
  // Clearing the first leaves 0x80, which is written as 128: unlike a single choice, a combination
  // does not take the sign of its item.
  sdk->Set(L"V", Byte(0x81));
  Show(CONTROL_CHECKBOX);
  EXPECT_THAT(Marked(), ElementsAre(0, 1));
  Choose(0);
  PressKey(VK_RETURN);
  EXPECT_EQ(sdk->TakeWrites(), Calls{"V I4 128"});
  EXPECT_THAT(Marked(), ElementsAre(1));
}

// Not a 0, which would mark the item 0, or let Enter clear every bit.
TEST_F(EnumCtrl, AnEmptyValueMarksNothingAndEnterWritesNothing) {
  Describe(
      "<VAR_DEC VAR_ID='V'><DATATYPE SIZE_IN_BIT='8'>DD_ENUM8</DATATYPE><MODIFIER HANDLING='READONLY'/>"
      "<ENUM_ITEM VALUE='0'/><ENUM_ITEM VALUE='1'/></VAR_DEC>",
      "<LANG ID='en' DEFAULT='1'><SCOPE ID='GLOBAL'><ID NAME='V'><ENUM ID='0'>Off</ENUM>"
      "<ENUM ID='1'>On</ENUM></ID></SCOPE></LANG>");
  for (const enCtrlType type : {CONTROL_COMBO, CONTROL_RADIO, CONTROL_CHECKBOX}) {
    sdk->Set(L"V", 1);
    Show(type);
    sdk->Set(L"V", com::Variant());
    EXPECT_THAT(Marked(), IsEmpty()) << type;
    EXPECT_EQ(State(), kGood);
    SetFocus(GetNextDlgTabItem(field->Window(), nullptr, FALSE));
    PressKey(VK_RETURN);
    EXPECT_THAT(sdk->TakeWrites(), IsEmpty()) << type;
    sdk->Set(L"V", 1);
    // Position 1 is the item 1. Contains leaves open whether the box of the item 0 is checked as
    // well.
    EXPECT_THAT(Marked(), testing::Contains(1));
  }
}

TEST_F(EnumCtrl, ALetterMarksTheNextItemThatBeginsWithIt) {
  Show(CONTROL_COMBO, {.confirmation = false});
  SetFocus(Combo());
  EXPECT_TRUE(FrameGot(WM_KX_ACTIVATE_MDICHILD, 0));
  // From Brine at position 0 the letter goes to the two bulk items and then wraps round to Brine,
  // whatever the case of either letter.
  for (const int index : {2, 3, 0}) {
    Type(L"b");
    EXPECT_THAT(Marked(), ElementsAre(index));
  }
  // O goes to Oil, and x begins no item and leaves the mark there. The field does not handle the
  // arrow key for a combo box, so Enter writes 2. Typing alone writes nothing, even without
  // confirmation.
  Type(L"Ox");
  EXPECT_EQ(Arrow(VK_DOWN), 0);
  PressKey(VK_RETURN);
  EXPECT_EQ(sdk->TakeWrites(), Calls{"V I4 2"});
}

TEST_F(EnumCtrl, AComboBoxIgnoresARepeatedValueAndAPassingWheel) {
  Show(CONTROL_COMBO, {.confirmation = false});
  SendMessageW(Combo(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
  EXPECT_EQ(State(), kGood);
  Click(Combo());
  // A repeated value must leave the open drop-down alone, or periodic reports would keep closing
  // it. Only a different value closes it.
  sdk->Set(L"V", 1);
  EXPECT_TRUE(SendMessageW(Combo(), CB_GETDROPPEDSTATE, 0, 0));
  sdk->Set(L"V", 2);
  EXPECT_FALSE(SendMessageW(Combo(), CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_THAT(Marked(), ElementsAre(1));
  EXPECT_THAT(sdk->TakeWrites(), IsEmpty());
}

TEST_F(EnumCtrl, EscapeClosesADropDownWithoutTakingTheItemUnderTheMouse) {
  for (const bool confirmation : {true, false}) {
    Show(CONTROL_COMBO, {.confirmation = confirmation});
    ClickRow(Combo(), 0);
    COMBOBOXINFO info{.cbSize = sizeof(info)};
    GetComboBoxInfo(Combo(), &info);
    RECT row{};
    SendMessageW(info.hwndList, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&row));
    // Moving over the third row highlights it without a click, and Escape must not take that
    // highlight for a choice.
    MoveMouse(info.hwndList, {8, row.top + 8});
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(SendMessageW(Combo(), CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_THAT(Marked(), ElementsAre(0));
    EXPECT_EQ(State(), kGood);
    EXPECT_THAT(sdk->TakeWrites(), IsEmpty());
  }
}

TEST_F(EnumCtrl, ArrowKeysMoveTheRadioMarkAndWriteNothing) {
  Show(CONTROL_RADIO, {.confirmation = false});
  SetFocus(Buttons()[1]);
  EXPECT_THAT(Marked(), ElementsAre(0));
  // Up and left go back, down and right go forward. The second step down from position 3 stays
  // there and does not wrap.
  const std::pair<int, int> kSteps[] = {{VK_UP, 0},   {VK_DOWN, 1}, {VK_RIGHT, 2},
                                        {VK_DOWN, 3}, {VK_DOWN, 3}, {VK_LEFT, 2}};
  for (const auto& [key, index] : kSteps) {
    EXPECT_NE(Arrow(key), 0);
    EXPECT_THAT(Marked(), ElementsAre(index));
    EXPECT_EQ(GetFocus(), Buttons()[index]);
  }
  // Confirmation is off, and a click would have written at once, but moving with the arrow keys
  // waits for Enter.
  EXPECT_EQ(ItemCalls(), Calls{kBegin});
  PressKey(VK_RETURN);
  EXPECT_EQ(ItemCalls(), Calls{Process("I4 4")});
}

TEST_F(EnumCtrl, TheFieldMayBeDestroyedInsideEachCallThatAChoiceSetsOff) {
  for (const enCtrlType type : {CONTROL_COMBO, CONTROL_LIST, CONTROL_RADIO}) {
    for (const std::string operation : {"BeginItem", "ProcessItem", "EndItem"}) {
      Show(type, {.confirmation = false});
      // The hook destroys the field while the field's own call to the SDK is still running, so the
      // code after that call returns to a window that is gone.
      sdk->journal.onCall = [&](const sim::Call& call) {
        if (call.operation != operation) return S_OK;
        sdk->CleanUp("Shutdown", [&] {
          field->Disconnect();
          field->host.Destroy();
        });
        return S_OK;
      };
      ClickRow(Combo() ? Combo() : List() ? List() : Buttons().at(0), 0);
      PressKey(VK_DOWN);
      PressKey(VK_RETURN);
      Leave();
      // The hook holds a reference to this round's operation and must not outlive the round.
      sdk->journal.onCall = nullptr;
      EXPECT_FALSE(field->Window()) << type << operation;
      ASSERT_TRUE(HeapsAreSound()) << type << operation;
    }
  }
}

TEST_F(EnumCtrl, TheSpaceBarChoosesNothingInAComboBox) {
  Show(CONTROL_COMBO, {.confirmation = false});
  SetFocus(Combo());
  PressKey(VK_SPACE);
  EXPECT_THAT(Marked(), ElementsAre(0));
  EXPECT_THAT(sdk->TakeWrites(), IsEmpty());
}

// Bit 31 is no item, and the item 8 is withdrawn.
TEST_F(EnumCtrl, CheckBoxesChangeOnlyTheBitsThatTheUserChanged) {
  // 0x8000000D is bit 31 and 8 + 4 + 1. Only 1 and 4 have boxes, and the other two bits must
  // survive each write: Enter without a change writes the same number, -2147483635.
  sdk->Set(L"V", 0x8000000Dul);
  sdk->Set(L"V", sim::Fact::ValidItems, sim::ValidItems({1, 2, 4}));
  Show(CONTROL_CHECKBOX);
  EXPECT_THAT(Marked(), ElementsAre(0, 2));
  EXPECT_EQ(State(), kGood);
  SetFocus(Buttons()[0]);
  PressKey(VK_RETURN);
  EXPECT_EQ(ItemCalls(), (Calls{kBegin, Process("I4 -2147483635")}));
  // Clears the 1 with the mouse and checks the 2 with the keys. The low bits go from 13 to 14,
  // which gives -2147483634. Clearing 2 and 4 afterwards leaves 0x80000008.
  Choose(0);
  Arrow(VK_DOWN);
  PressKey(VK_SPACE);
  PressKey(VK_RETURN);
  EXPECT_THAT(Marked(), ElementsAre(1, 2));
  EXPECT_EQ(ItemCalls(), Calls{Process("I4 -2147483634")});
  Choose(1);
  Choose(2);
  PressKey(VK_RETURN);
  EXPECT_THAT(Marked(), IsEmpty());
  EXPECT_EQ(ItemCalls(), Calls{Process("I4 -2147483640")});

  // What the device reports during the selection is not shown, but its bits are the ones that the write
  // keeps: the user changes only the box that the user changes.
  sdk->Set(L"V", 1);
  // The user adds 4 to 1 while the device moves to 9, so the write is 9 | 4 = 13.
  Choose(2);
  sdk->Set(L"V", 9);
  EXPECT_THAT(Marked(), ElementsAre(0, 2));
  PressKey(VK_RETURN);
  EXPECT_EQ(ItemCalls(), Calls{Process("I4 13")});
  EXPECT_THAT(Marked(), ElementsAre(0, 2));
  // Two clicks on the same box cancel out. With no change of the user's left, the device's 12 is
  // written as it is, and the first box is cleared.
  Choose(1);
  Choose(1);
  sdk->Set(L"V", 12);
  PressKey(VK_RETURN);
  EXPECT_EQ(ItemCalls(), Calls{Process("I4 12")});
  EXPECT_THAT(Marked(), ElementsAre(2));
}

// An empty report after a value clears the boxes; a box checked then adds only its own bits, not those of
// the value that the boxes no longer show.
TEST_F(EnumCtrl, CheckBoxesAfterAnEmptyValueWriteOnlyTheBitsThatAreShown) {
  sdk->Set(L"V", 5);
  Show(CONTROL_CHECKBOX);
  EXPECT_THAT(Marked(), ElementsAre(0, 2));
  sdk->Set(L"V", com::Variant());
  EXPECT_THAT(Marked(), IsEmpty());
  // Writes 2 and not 5 | 2 = 7, because the boxes of 5 were already cleared when the user began.
  Choose(1);
  PressKey(VK_RETURN);
  EXPECT_EQ(ItemCalls(), (Calls{kBegin, Process("I4 2")}));

  // One that comes during the selection leaves what the boxes show to be written.
  sdk->Set(L"V", 5);
  // Here the empty report comes after the click, so the 5 still shown is kept and 7 is written.
  Choose(1);
  sdk->Set(L"V", com::Variant());
  PressKey(VK_RETURN);
  EXPECT_EQ(ItemCalls(), Calls{Process("I4 7")});
}

// A box that stays checked keeps its bits when another box that shares them is cleared.
TEST_F(EnumCtrl, ACheckBoxKeepsTheBitsThatItSharesWithAClearedOne) {
  Describe(
      "<VAR_DEC VAR_ID='V'><DATATYPE SIZE_IN_BIT='8'>DD_BIT_ENUM8</DATATYPE><MODIFIER HANDLING='READONLY'/>"
      "<ENUM_ITEM VALUE='3'/><ENUM_ITEM VALUE='1'/></VAR_DEC>",
      "<LANG ID='en' DEFAULT='1'><SCOPE ID='GLOBAL'><ID NAME='V'><ENUM ID='3'>Both</ENUM>"
      "<ENUM ID='1'>One</ENUM></ID></SCOPE></LANG>");
  // A box is checked if the value has all the bits of its item, so 3 checks both. Clearing the
  // first takes away 3, but the second still holds bit 0, which leaves 1.
  sdk->Set(L"V", 3);
  Show(CONTROL_CHECKBOX);
  EXPECT_THAT(Marked(), ElementsAre(0, 1));
  Choose(0);
  PressKey(VK_RETURN);
  EXPECT_THAT(Marked(), ElementsAre(1));
  EXPECT_EQ(ItemCalls(), (Calls{kBegin, Process("I4 1")}));

  // Only as long as the device has them: a box that the user left alone keeps no bits that the device has
  // cleared during the selection, least of all those of the box that the user cleared.
  sdk->Set(L"V", 3);
  // The box of 3 stays checked on screen, but the device now has 0. Nothing is left to keep, so 0
  // is written and not 3.
  Choose(1);
  sdk->Set(L"V", 0);
  PressKey(VK_RETURN);
  EXPECT_EQ(ItemCalls(), Calls{Process("I4 0")});
}

TEST_F(EnumCtrl, AReadOnlyFieldShowsItsValueAndTakesNoInput) {
  for (const enCtrlType type : {CONTROL_LIST, CONTROL_RADIO, CONTROL_CHECKBOX}) {
    Show(type, {.handling = HANDLING_READ, .confirmation = false});
    Choose(2);
    Arrow(VK_DOWN);
    EXPECT_THAT(Marked(), ElementsAre(0));
    // With no tab stop left in any child, the dialog manager passes the field over.
    for (const HWND child : Descendants(field->Window())) EXPECT_FALSE(ui::Style(child) & WS_TABSTOP);
    EXPECT_THAT(sdk->TakeWrites(), IsEmpty());
  }
  // A combo box is replaced by a plain text when it can't be changed. A value without an item,
  // such as 3, empties that text and sets the error state.
  Show(CONTROL_COMBO, {.displayCondition = kDISPLAYREADONLY});
  EXPECT_FALSE(Combo());
  EXPECT_EQ(ui::Text(field->Item(kReadOnly)), L" Brine");
  sdk->Set(L"V", 3);
  EXPECT_EQ(ui::Text(field->Item(kReadOnly)), L"");
  EXPECT_EQ(State(), kError);
}

TEST_F(EnumCtrl, TheListIsAsTallAsItsItemsAndFollowsTheValidOnes) {
  Show(CONTROL_LIST);
  const auto rows = [&] {
    const RECT client = ui::ClientRect(List());
    // Whole rows that fit in the client area; the division drops a partial row.
    return ui::Height(client) / static_cast<int>(SendMessageW(List(), LB_GETITEMHEIGHT, 0, 0));
  };
  const auto count = [&] { return SendMessageW(List(), LB_GETCOUNT, 0, 0); };
  EXPECT_EQ(rows(), 4);
  EXPECT_EQ(count(), 4);
  SCROLLBARINFO bar{.cbSize = sizeof(bar)};
  GetScrollBarInfo(List(), OBJID_VSCROLL, &bar);
  EXPECT_TRUE(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE);
  sdk->Set(L"V", sim::Fact::ValidItems, sim::ValidItems({8, 1}));
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(count(), 2);
  EXPECT_THAT(Marked(), ElementsAre(1));
}

TEST_F(EnumCtrl, ButtonsFollowTheValidItemsAndTheLanguage) {
  Show(CONTROL_RADIO);
  auto height = [&] { return ui::Height(ui::ScreenRect(field->Window())); };
  const int fourRows = height(), row = ui::Height(ui::ScreenRect(Buttons()[0]));
  // The focus sits on a button that the new set of items affects, and at the end it must still be
  // inside the field.
  SetFocus(Buttons()[0]);
  sdk->Set(L"V", sim::Fact::ValidItems, sim::ValidItems({8, 1}));
  EXPECT_EQ(height(), fourRows - 2 * row);
  sdk->language = L"de";
  // The texts have to be in place before the field hears of the change of language, because it
  // then reads its label and items again.
  Describe(kVariable, kTexts);
  (*field)->OnLanguageIDChange(model.Get());
  ASSERT_EQ(Buttons().size(), 2u);
  EXPECT_EQ(ui::Text(field->Item(kLabel)), L"Stoff: ");
  EXPECT_EQ(ui::Text(Buttons()[0]), L" Kies");
  EXPECT_THAT(Marked(), ElementsAre(1));
  EXPECT_TRUE(ui::Contains(field->Window(), GetFocus()));
}

}  // namespace
