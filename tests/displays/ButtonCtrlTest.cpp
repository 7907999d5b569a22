// The button control: one press is one run of the method.
#include "tests/displays/WritingTest.h"

namespace {

using namespace test;
using testing::IsEmpty;

const Calls kOneRun = {kBegin, Process("EMPTY"), kEnd};

class ButtonCtrl : public WritingTest {
 protected:
  void Show(FieldSetup setup = {.parType = PAR_METHODE}, const std::string& more = "") {
    Close();
    files.Write("help.html", "");
    Describe("<MET_DEC MET_ID='V'/>" + more,
             "<LANG ID='en'><HELPFILE FREF='help.html' ANCHORS='NO'/><SCOPE ID='GLOBAL'>" +
                 Labelled("V", "Self test") + "</SCOPE></LANG>");
    setup.controlType = CONTROL_BUTTON;
    Open(progid::kButtonDisplay, setup);
  }

  HWND Button() const { return field->Item(202); }
  bool LooksPushed() const { return SendMessageW(Button(), BM_GETSTATE, 0, 0) & BST_PUSHED; }
};

TEST_F(ButtonCtrl, EachClickRunsTheMethodWithoutWaitingForTheLastRun) {
  Show();
  EXPECT_EQ(ui::Text(field->Item(kLabel)), L"Self test: ");
  AnswerLater();
  Click(Button());
  EXPECT_EQ(ItemCalls(), kOneRun);
  EXPECT_EQ(field->container->focus, Button());
  PressKey(VK_SPACE);
  EXPECT_EQ(ItemCalls(), kOneRun);
  Close();
  sdk->replies.Deliver();
}

// The button is made at its first place, in its column; the hidden icon has none and stays where it was.
TEST_F(ButtonCtrl, TheButtonTakesItsColumnWithTheTextItWasGiven) {
  Show();
  const RECT icon = ui::RectInParent(field->Item(kIcon));
  (*field)->SetText(com::Bstr(L"Run"));
  (*field)->SetLayout(100, 90, 40);
  RECT row = {60, 0, 110, 13};
  MapDialogRect(field->Window(), &row);
  const RECT button = ui::RectInParent(Button());
  EXPECT_EQ(std::tuple(button.left, button.top, button.right, button.bottom),
            std::tuple(105L, row.top, 195L, row.bottom));
  EXPECT_EQ(ui::Text(Button()), L"Run");
  const RECT iconNow = ui::RectInParent(field->Item(kIcon));
  EXPECT_TRUE(EqualRect(&icon, &iconNow));
}

TEST_F(ButtonCtrl, EnterRunsItOnceAndThePushedLookEndsByItself) {
  Show();
  SetFocus(Button());
  // Sent, so that no message loop can have run before the first look.
  SendMessageW(Button(), WM_CHAR, VK_RETURN, 0);
  EXPECT_TRUE(LooksPushed());
  SendMessageW(Button(), WM_CHAR, VK_RETURN, MAKELPARAM(1, KF_REPEAT));
  EXPECT_TRUE(PumpUntil([&] { return !LooksPushed(); }));
  EXPECT_EQ(ItemCalls(), kOneRun);

  PressKey(VK_RETURN);
  Leave();
  EXPECT_FALSE(LooksPushed());
  EXPECT_EQ(ItemCalls(), kOneRun);
}

TEST_F(ButtonCtrl, TheMethodMayEndTheField) {
  Show();
  sdk->processing.onDone = [&](const sim::Call&) {
    sdk->CleanUp("Shutdown", [&] {
      field->Disconnect();
      field->control.Reset();
      field->host.Destroy();
    });
  };
  SetFocus(Button());
  PressKey(VK_RETURN);
  EXPECT_EQ(ItemCalls(), kOneRun);
}

TEST_F(ButtonCtrl, AModuleButtonAsksTheFrameAndNotTheSdk) {
  Show({.parType = PAR_MODULE});
  Click(Button());
  const ui::Message& last = field->top.received.back();
  ASSERT_EQ(std::pair(last.id, last.wParam), std::pair(UINT{WM_COMMAND}, WPARAM{WM_DISPLAYMODULE}));
  EXPECT_STREQ(reinterpret_cast<const wchar_t*>(last.lParam), L"V");
  EXPECT_THAT(sdk->journal.TakeCalls(), IsEmpty());
}

TEST_F(ButtonCtrl, ItFollowsTheWritePermission) {
  Show({.parType = PAR_METHODE, .handling = HANDLING_READ});
  EXPECT_EQ(ui::Style(Button()) & (WS_DISABLED | WS_TABSTOP), DWORD{WS_DISABLED});
  SendMessageW(field->Window(), WM_CHAR, VK_RETURN, 0);
  EXPECT_THAT(ItemCalls(), IsEmpty());
  SetHandling(HANDLING_WRITE);
  EXPECT_EQ(ui::Style(Button()) & (WS_DISABLED | WS_TABSTOP), DWORD{WS_TABSTOP});
  Click(Button());
  EXPECT_EQ(ItemCalls(), kOneRun);

  // As the display takes it away when the news comes inside BeginItem.
  sdk->journal.onCall = [&](const sim::Call& call) {
    if (call.operation == "BeginItem") SetHandling(HANDLING_READ);
    return S_OK;
  };
  SetFocus(Button());
  PressKey(VK_RETURN);
  sdk->journal.onCall = nullptr;
  EXPECT_EQ(ItemCalls(), (Calls{kBegin, kEnd}));
}

// The SDK may let input through while it runs the method: a press and a focus that goes follow its end.
TEST_F(ButtonCtrl, InputThatTheSdkLetsThroughInsideACallWaitsForItsEnd) {
  Show();
  SetFocus(Button());
  int runs = 0;
  sdk->journal.onCall = [&](const sim::Call& call) {
    if (call.operation == "ProcessItem" && runs++ == 0) {
      SendMessageW(Button(), WM_CHAR, VK_RETURN, 0);
      Leave();
    }
    return S_OK;
  };
  PressKey(VK_RETURN);
  EXPECT_TRUE(PumpUntil([&] { return runs == 2; }));
  sdk->journal.onCall = nullptr;
  EXPECT_EQ(ItemCalls(), (Calls{kBegin, Process("EMPTY"), kEnd, kBegin, Process("EMPTY"), kEnd}));
  EXPECT_THAT(sdk->journal.TakeViolations(), IsEmpty());
}

// Its menu is entered only while its display is shown.
TEST_F(ButtonCtrl, AFieldOfADisplayThatIsNotShownBeginsItsItemOnlyOnceItIs) {
  Show();
  (*field)->DisplayActivation(0);
  SetFocus(field->Window());
  EXPECT_THAT(ItemCalls(), IsEmpty());
  (*field)->DisplayActivation(1);
  EXPECT_EQ(ItemCalls(), Calls{kBegin});
}

// The display's menu is left after the display, so the item ends by then at the latest, and a press that
// waited for a call's end runs before.
TEST_F(ButtonCtrl, ItsItemEndsWithTheFocusAndBeforeItsDisplayIsLeft) {
  Show();
  (*field)->DisplayActivation(0);
  SetFocus(field->Window());
  (*field)->DisplayActivation(1);
  EXPECT_EQ(ItemCalls(), Calls{kBegin});
  Leave();
  EXPECT_EQ(ItemCalls(), Calls{kEnd});

  (*field)->DisplayActivation(0);
  SetFocus(field->Window());
  (*field)->DisplayActivation(1);
  (*field)->DisplayActivation(0);
  EXPECT_EQ(ItemCalls(), (Calls{kBegin, kEnd}));

  (*field)->DisplayActivation(1);
  sdk->journal.onCall = [&](const sim::Call& call) {
    if (call.operation == "ProcessItem") {
      sdk->journal.onCall = nullptr;
      SendMessageW(Button(), WM_CHAR, VK_RETURN, 0);
    }
    return S_OK;
  };
  SendMessageW(Button(), WM_CHAR, VK_RETURN, 0);
  (*field)->DisplayActivation(0);
  EXPECT_EQ(ItemCalls(), (Calls{kBegin, Process("EMPTY"), kEnd, kBegin, Process("EMPTY"), kEnd}));
  Pump();
  EXPECT_THAT(ItemCalls(), IsEmpty());
  EXPECT_THAT(sdk->journal.TakeViolations(), IsEmpty());
}

TEST_F(ButtonCtrl, TheLabelIsALinkOnlyWithTheFeature) {
  for (const std::string setting : {"Disabled", "Enabled"}) {
    Show({.parType = PAR_METHODE}, Feature("EnableHyperlinksInMethods", setting));
    EXPECT_EQ(IsWindowEnabled(field->Item(kLabel)) != FALSE, setting == "Enabled");
  }
}

TEST_F(ButtonCtrl, TheSinkKeepsWhatItIsToldUntilTheNextRun) {
  Show();
  const auto sink = com::Query<ISDKAsyncStatus>(field->control);
  sink->SetInfo(com::Variant(L"info"));
  sink->SetData(com::Variant(7));
  sink->SetStatusText(com::Bstr(L"text"));
  sink->OnResultObject(com::Variant(1));
  com::Variant info, data, result;
  com::Bstr text;
  sink->GetInfo(info.Put());
  sink->GetData(data.Put());
  sink->GetStatusText(text.Put());
  sink->GetResult(result.Put());
  EXPECT_EQ((Calls{sim::Describe(info), sim::Describe(data), sim::Describe(result)}),
            (Calls{"BSTR info", "I4 7", "BOOL -1"}));
  EXPECT_EQ(text.Text(), L"text");
  EXPECT_EQ(sink->GetStatus(nullptr), E_POINTER);

  AnswerLater();
  Click(Button());
  long status = 0;
  sink->GetStatus(&status);
  sink->GetResult(result.Put());
  EXPECT_EQ(status, 2);
  EXPECT_EQ(sim::Describe(result), "BOOL 0");
  sdk->replies.Drop();
}

}  // namespace
