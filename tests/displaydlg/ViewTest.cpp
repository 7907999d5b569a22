#include "tests/displaydlg/ProbedTest.h"

namespace displaydlg_test {
namespace {

class View : public ProbedTest {
 protected:
  // Content of 500 by 800, in a client of 400 by 300 beside the bars.
  void OpenLarge() {
    probes.sizes = {{L"A", {200, 249, 0, 395}}};
    display.Resize(400 + GetSystemMetrics(SM_CXVSCROLL), 300 + GetSystemMetrics(SM_CYHSCROLL));
    Open({L"A B"});
  }
  LRESULT Send(UINT message, WPARAM wParam) const {
    return SendMessageW(display.Window(), message, wParam, 0);
  }
  DWORD Bars() const { return ui::Style(display.Window()) & (WS_HSCROLL | WS_VSCROLL); }
  std::pair<int, int> Scrolled() const {
    const RECT first = ui::RectInParent(display.HostOf(L"A"));
    return {5 - first.left, 10 - first.top};
  }
};

TEST_F(View, LaysOutWhenActivatedAndWhenAFieldAsks) {
  probes.sizes = {{L"B", {120, 60, 30, 24}}};
  Describe(Page{L"A B | C"}.Description());
  display.Initialize();
  EXPECT_EQ(display->ComputeItemRects(), S_FALSE);
  EXPECT_EQ(display.Place(L"B"), "0,0,0,0");

  display->DisplayActivation(TRUE);
  EXPECT_EQ(display.Place(L"B"), "5,34,271,58");
  EXPECT_EQ(display.Place(L"C"), "291,10,557,30");
  EXPECT_EQ(Field(L"B").TakeCalls().back(), "SetLayout 120 65 30");

  probes.sizes[L"A"].value = 110;
  Field(L"A").RequestLayout();
  EXPECT_EQ(display.Place(L"C"), "301,10,577,30");
  EXPECT_TRUE(IsWindowVisible(display.Window()));
}

TEST_F(View, GrantsOnceMoreWhenAFieldAnswersItsGrantWithOtherNeeds) {
  // Given its widths, the module wants a wider label and more height, which the others are to line up with.
  probes.onCall = [this](Probe& probe, const std::string& call) {
    if (probe.id == L"M" && call.starts_with("SetLayout")) probes.sizes[L"M"] = {150, 100, 0, 40};
    return S_OK;
  };
  Open({L"m:M A"});
  EXPECT_EQ(display.Place(L"M"), "5,10,301,50");
  EXPECT_EQ(display.Place(L"A"), "5,50,301,70");
  EXPECT_EQ(Field(L"A").TakeCalls().back(), "SetLayout 150 100 0");
}

TEST_F(View, PutsUpWithAModuleThatMisbehaves) {
  probes.sizes = {{L"M", {INT_MAX, INT_MAX, INT_MAX, INT_MIN}}};
  probes.onCall = [](Probe& probe, const std::string& call) {
    if (call.starts_with("SetLayout")) probe.RequestLayout();
    return S_OK;
  };
  Open({L"m:M A"});
  EXPECT_EQ(Scrolled(), std::pair(0, 0));
}

TEST_F(View, ShowsTheBarsThatTheContentNeeds) {
  OpenLarge();
  for (const auto& [bar, maximum, page] : {std::tuple(SB_HORZ, 530, 400u), std::tuple(SB_VERT, 830, 300u)}) {
    SCROLLINFO info{sizeof(info), SIF_ALL};
    GetScrollInfo(display.Window(), bar, &info);
    EXPECT_EQ(std::tuple(info.nMin, info.nMax, info.nPage), std::tuple(0, maximum, page));
  }
  Send(WM_VSCROLL, SB_BOTTOM);
  Send(WM_HSCROLL, SB_LINERIGHT);
  EXPECT_EQ(Scrolled(), std::pair(130, 530));
  EXPECT_EQ(GetScrollPos(display.Window(), SB_HORZ), 130);

  display.Resize(450, 850);
  EXPECT_EQ(Bars(), WS_HSCROLL);
  EXPECT_EQ(Scrolled(), std::pair(80, 0));
  display.Resize(510, 850);
  EXPECT_EQ(Bars(), 0u);
  EXPECT_EQ(Scrolled(), std::pair(0, 0));
  // One bar takes the room that made the other needless.
  display.Resize(510, 790);
  EXPECT_EQ(Bars(), WS_HSCROLL | WS_VSCROLL);
}

TEST_F(View, DoesNotStayBehindTheEndOfContentThatShrinks) {
  OpenLarge();
  Send(WM_VSCROLL, SB_BOTTOM);
  sdk->Set(L"B", Fact::Validity, false);
  EXPECT_EQ(Scrolled(), std::pair(0, 405 + 30 - 300));
}

TEST_F(View, ScrollsByWheelAndKeysWhileItIsActive) {
  OpenLarge();
  EXPECT_EQ(Send(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA)), 1);
  EXPECT_EQ(Scrolled(), std::pair(0, 75));
  EXPECT_EQ(Send(WM_CHAR, VK_NEXT), 1);
  display->MouseWheel(MAKELONG(0, WHEEL_DELTA), 0);
  EXPECT_EQ(Scrolled(), std::pair(0, 300));
  EXPECT_EQ(GetScrollPos(display.Window(), SB_VERT), 300);
  EXPECT_EQ(Send(WM_CHAR, VK_DOWN), 0);  // it moves the caret of a field

  BYTE keys[256] = {};
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  EXPECT_EQ(Send(WM_CHAR, VK_UP), 1);
  EXPECT_EQ(Send(WM_CHAR, VK_RIGHT), 1);
  EXPECT_EQ(Send(WM_CHAR, VK_PRIOR), 0);
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
  EXPECT_EQ(Scrolled(), std::pair(130, 225));

  display->DisplayActivation(FALSE);
  EXPECT_EQ(Send(WM_VSCROLL, SB_TOP), 1);
  display->DisplayActivation(TRUE);
  EXPECT_EQ(Scrolled(), std::pair(130, 225));
}

TEST_F(View, GivesASingleModuleTheWholeWindowAndNoBars) {
  probes.sizes = {{L"M", {0, 900, 0, 900}}};
  display.type = DISPLAY_SINGLE_MODULE;
  Open({L"m:M"});
  EXPECT_EQ(display.Place(L"M"), "0,0,400,300");
  display.Resize(200, 350);
  EXPECT_EQ(display.Place(L"M"), "0,0,200,350");
  EXPECT_EQ(Bars(), 0u);
  EXPECT_EQ(Send(WM_CHAR, VK_NEXT), 1);
}

}  // namespace
}  // namespace displaydlg_test
