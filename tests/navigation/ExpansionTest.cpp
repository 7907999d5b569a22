// Opening and closing menus, and what the frame is told about it.
#include "tests/common/Servers.h"
#include "tests/navigation/NavigationTest.h"

namespace navigation_test {
namespace {

using Expansion = NavigationTest;

// In the reports "!" marks a selection, "+" an entry that has come and "-" one that has gone. An
// invalid entry gets no row but is reported like the others, as a2 shows.
TEST_F(Expansion, ReportsWhatComesAndGoesAndRemembersOpenSubmenus) {
  AddModule("A(a1 B(b1 b2) a2) C");
  EXPECT_EQ(Rows(), "+A C");
  SetValid("a2", false);
  Select("A");
  Key(VK_ADD);
  EXPECT_EQ(Rows(), "-A .a1 .+B C");
  EXPECT_EQ(TakeReports(), "!A +a1 +B +a2");

  // B is left open when A closes. The closing then reports B's entries too, each right after its
  // menu, although one key closed them all.
  Key("B", VK_ADD);
  Key("A", 0);
  Key(VK_SUBTRACT);
  EXPECT_EQ(Rows(), "+A C");
  EXPECT_EQ(TakeReports(), "-a1 -B -b1 -b2 -a2");

  Key(VK_ADD);
  EXPECT_EQ(Rows(), "-A .a1 .-B ..b1 ..b2 C");
  // B opens again by itself. Its entries are named twice, once in their place below B and once
  // more after a2, and the expected text holds the frame to exactly that.
  EXPECT_EQ(TakeReports(), "+a1 +B +b1 +b2 +a2 +b1 +b2");
}

TEST_F(Expansion, KeysWalkOpenAndClose) {
  AddModule("A(B(C(c1)) a1) D");
  Key(VK_ADD);
  EXPECT_EQ(Rows(), "+A D") << "nothing is selected";
  Select("A");
  // Each step starts from the state the one before it left, so the order can't be changed. Left
  // closes an open menu and moves to the parent from a closed one; Right opens a closed menu and
  // moves to the first entry of an open one. Multiply does nothing on the open A but opens
  // everything below the closed one.
  const struct {
    WPARAM key;
    const char* rows;
    const char* selected;
  } steps[] = {
      {VK_LEFT, "+A D", "A"},
      {VK_RIGHT, "-A .+B .a1 D", "A"},
      {VK_MULTIPLY, "-A .+B .a1 D", "A"},
      {VK_RIGHT, "-A .+B .a1 D", "B"},
      {VK_SUBTRACT, "-A .+B .a1 D", "B"},
      {VK_RETURN, "-A .-B ..+C .a1 D", "B"},
      {VK_LEFT, "-A .+B .a1 D", "B"},
      {VK_LEFT, "-A .+B .a1 D", "A"},
      {VK_SUBTRACT, "+A D", "A"},
      {VK_MULTIPLY, "-A .-B ..-C ...c1 .a1 D", "A"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(&step - steps);
    Key(step.key);
    EXPECT_EQ(Rows(), step.rows);
    EXPECT_EQ(Selected(), step.selected);
  }
}

TEST_F(Expansion, RealKeysReachTheFocusedList) {
  AddModule("A(a1 a2)");
  Key("A", 0);
  m_control->KXSetFocus();
  // The key presses go to whatever window has the focus, so the rest makes no sense without it.
  ASSERT_EQ(GetFocus(), List());
  test::PressKey(VK_RETURN);
  test::PressKey(VK_DOWN);
  ASSERT_TRUE(test::PumpUntil([&] { return Selected() == "a1"; }));
  EXPECT_EQ(TakeReports(), "+a1 +a2 !a1");
}

TEST_F(Expansion, ClickTogglesOnTheButtonAndDoubleClickAlsoOnTheLabel) {
  AddModule("A(B(b1))");
  Key("A", VK_ADD);
  const RECT icon = PartOfRow(1, LVIR_ICON);
  const struct {
    UINT code;
    int x;
    bool toggles;
  } clicks[] = {{NM_CLICK, -16, false},  {NM_CLICK, -15, true},  {NM_CLICK, -1, true}, {NM_CLICK, 0, false},
                {NM_DBLCLK, -16, false}, {NM_DBLCLK, -15, true}, {NM_DBLCLK, 20, true}};
  for (const auto& [code, x, toggles] : clicks) {
    const std::string before = Rows();
    NMITEMACTIVATE click{.hdr = {List(), 0, code}, .iItem = 1, .ptAction = {icon.left + x, icon.top}};
    SendMessageW(Tabs(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(Rows() != before, toggles) << code << " at " << x;
  }

  // Four of the clicks above toggled, so B is closed again as at the start, and a real click on
  // the button must open it.
  test::Click(List(), {icon.left - 8, icon.top + 8});
  EXPECT_TRUE(test::PumpUntil([&] { return Rows() == "-A .-B ..b1"; })) << Rows();
}

TEST_F(Expansion, ClosingAMenuTakesTheSelectionOutOfItFirst) {
  AddModule("A(B(b1))");
  Key("b1", 0);
  // The row isn't set and is therefore 0, which is A.
  NMITEMACTIVATE click{.hdr = {List(), 0, static_cast<UINT>(NM_DBLCLK)}, .ptAction = {100, 0}};
  SendMessageW(Tabs(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
  // The selection moves to A before the entries below it are reported gone, so the frame never
  // sees a selected entry vanish.
  EXPECT_EQ(TakeReports(), "!A -B -b1");
  EXPECT_EQ(Selected(), "A");
}

TEST_F(Expansion, MenuIconsOpenAndCloseUnlessStyled) {
  AddModule("A(B(b1) C(c1))");
  Key("A", VK_ADD);
  // With a style bit the icon counts as chosen by the caller. C therefore keeps ICON_MENU when it
  // opens, while B changes to the open icon and back.
  Call(&INavigationCtrl::UpdateIcon, "C", 0x100 | ICON_MENU);
  Key("C", VK_ADD);
  Key("B", VK_ADD);
  // With C and B open, the rows are A, B, b1 and C, so image 3 belongs to C. The extra parentheses
  // keep the commas from splitting the macro's argument.
  EXPECT_THAT((std::array{Image(0), Image(1), Image(3)}),
              testing::ElementsAre(ICON_ROOTMENUEXPANDED, ICON_MENUEXPANDED, ICON_MENU));
  Key("B", VK_SUBTRACT);
  EXPECT_EQ(Image(1), ICON_MENU);
  Key("A", VK_SUBTRACT);
  EXPECT_EQ(Image(0), ICON_ROOTMENU);
}

TEST_F(Expansion, ALateEntryWaitsForTheNextExpansionAndThenStandsInItsMenu) {
  AddModule("A(a1) B");
  Key("A", VK_ADD);
  // A is already open, so a2 has to wait until A is closed and opened again. B has no rows to wait
  // for and gets its plus sign at once.
  Insert(0, m_items["A"].handle, "a2");
  Insert(0, m_items["B"].handle, "b1");
  EXPECT_EQ(Rows(), "-A .a1 +B");
  Key(VK_SUBTRACT);
  Key(VK_ADD);
  EXPECT_EQ(Rows(), "-A .a1 .a2 +B");
}

TEST_F(Expansion, ExpandRootOpensRootsWithSubmenusAndNamesTheirOwnModule) {
  AddModule("P(p1 Q(q1)) R");
  AddModule("A(a1) B(b1 C(c1)) D", L"Opens");
  // The outline has a root with a submenu here too, but only the module named Opens unfolds. Both
  // roots are reported all the same.
  m_control->ExpandRoot(0);
  EXPECT_EQ(Rows(0), "+P R");
  EXPECT_EQ(TakeReports(), "+P +R");

  m_control->ExpandRoot(1);
  // A holds no submenu and stays closed; B holds C and opens, but C itself doesn't. The roots are
  // reported first, then the entries of B.
  EXPECT_EQ(Rows(1), "+A -B .b1 .+C D");
  EXPECT_EQ(TakeReports(), "+A +B +D +b1 +C");
  EXPECT_FALSE(IsWindowVisible(List(1)));
}

TEST_F(Expansion, TheWaitCursorLastsAsLongAsTheWork) {
  AddModule("A(a1)");
  Key("A", 0);
  test::MoveMouse(List(), {200, 200});
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  SetCursor(arrow);
  HCURSOR meanwhile = nullptr;
  // Reports come in while the menu is opening, so this catches the cursor in the middle of the
  // work.
  m_frame.onReport = [&](UINT, long, long) { meanwhile = GetCursor(); };
  Key(VK_ADD);
  EXPECT_EQ(meanwhile, LoadCursorW(nullptr, IDC_WAIT));
  EXPECT_EQ(GetCursor(), arrow);
}

// Notes the WM_SETREDRAW messages of a list as "0" and "1".
class RedrawSpy : public ui::Window {
 public:
  explicit RedrawSpy(HWND list) { Subclass(list); }
  std::string seen;

 private:
  ui::Result OnMessage(const ui::Message& message) override {
    if (message.id == WM_SETREDRAW) seen += std::to_string(message.wParam);
    return ui::kUnhandled;
  }
};

TEST_F(Expansion, AChangeMadeInsideAReportRunsAfterwardsOnItsOwnList) {
  AddModule("A(a1 a2) B");
  AddModule("P Q R");
  // The spies are set up after both lists were filled and so note only what the key press causes.
  RedrawSpy first(List(0)), second(List(1));
  m_frame.onReport = [&](UINT message, long, long item) {
    // Acts on the report for a1 alone. The changes below may bring further reports, which must not
    // start them again.
    if (message != WM_ITEMEXPANDED || item != m_items["a1"].handle) return;
    SetValid("Q", false);
    SetValid("a2", false);
    // The rows haven't changed yet: both changes wait until the expansion is through.
    EXPECT_EQ(Rows(0) + ", " + Rows(1), "-A .a1 .a2 B, P Q R");
  };
  Key("A", VK_ADD);
  EXPECT_EQ(Rows(0) + ", " + Rows(1), "-A .a1 B, P R");
  // Each list is switched off and on once. The change to Q thus ran on the second list and not on
  // the one that was expanding.
  EXPECT_EQ(first.seen + " " + second.seen, "01 01");
}

TEST_F(Expansion, AControlMayGoWhileItsCommandsWaitOrRun) {
  AddModule("A(a1 a2)");
  ax::HostWindow otherHost;
  auto other = CreateControl(otherHost);
  long module, root;
  other->AddModule(nullptr, nullptr, 0, nullptr, nullptr, &module);
  other->AddRootMenu(module, nullptr, nullptr, 0, ITEM_ROOTMENU, &root);
  Key("A", 0);

  m_frame.onReport = [&](UINT, long, long) {
    // The first report tears everything down, and the ones after it find nothing left to do.
    if (!other) return;
    // Both controls get a command that still has to wait when they are released, one of them in
    // the middle of its own expansion.
    other->UpdateValidity(module, root, false);
    SetValid("a2", false);
    other.Reset();
    otherHost.Destroy();
    m_control.Reset();
    m_host.Destroy();
  };
  Key(VK_ADD);
  // The control finishes its work although the last reference held by the test went away during
  // the first report.
  EXPECT_EQ(TakeReports(), "+a1 +a2");
  // A reference left over would keep the library in use.
  EXPECT_THAT(test::BusyServers(),
              testing::Not(testing::Contains(std::wstring(L"ZOLMARETDtmNavigationCtrl.dll"))));
}

}  // namespace
}  // namespace navigation_test
