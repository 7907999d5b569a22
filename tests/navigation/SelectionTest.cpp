// Selecting by handle, by path and with the mouse.
#include "tests/navigation/NavigationTest.h"

namespace navigation_test {
namespace {

using Selection = NavigationTest;

// Just the menus on the way to d1 open, so A and C stay shut. Opening B reports C and D, opening D
// reports d1, and the selection comes last.
TEST_F(Selection, MakesTheModuleCurrentAndOpensTheWay) {
  AddModule("P");
  AddModule("A(a1) B(C(c1) D(d1))");
  Select("d1");
  EXPECT_EQ(Rows(1), "+A -B .+C .-D ..d1");
  EXPECT_EQ(TakeReports(), "+C +D +d1 !d1");
  EXPECT_TRUE(IsWindowVisible(List(1)));
}

// A to J are ten menus, and j1 would need all of them open. Nine, A to I, bring J into view, and
// there the selection stops.
TEST_F(Selection, OpensNineMenusAtMost) {
  AddModule("A(B(C(D(E(F(G(H(I(J(j1))))))))))");
  Select("j1");
  EXPECT_EQ(Selected(), "J");
}

TEST_F(Selection, AHiddenItemGivesWayToANeighbour) {
  AddModule("A B C D E");
  for (const char* name : {"A", "C", "E"}) SetValid(name, false);
  // Handles count from 0 in order of insertion, so B is 1 and D is 3. From C the direction
  // decides; past E and before A there is no row left, so the search turns round. 99 names no item
  // and moves the selection from B to D.
  const struct {
    long item;
    bool forward;
    const char* selected;
  } cases[] = {{2, true, "D"},  {2, false, "B"},  {4, true, "D"},
               {0, false, "B"}, {99, false, "D"}, {-1, true, "D"}};
  for (const auto& [item, forward, selected] : cases) {
    EXPECT_EQ(m_control->SelectTreeItem(0, item, forward), S_OK);
    EXPECT_EQ(Selected(), selected) << item << " " << forward;
  }
}

TEST_F(Selection, ScrollsTheItemIntoView) {
  std::string outline = "A(";
  for (int entry = 0; entry < 100; ++entry) outline += " a" + std::to_string(entry);
  AddModule(outline + ")");
  Select("a80");
  // A takes row 0, so a80 is in row 81. It must lie wholly inside the list, not just touch it.
  const RECT row = PartOfRow(81, LVIR_LABEL);
  EXPECT_GT(row.top, 0);
  EXPECT_LE(row.bottom, ui::ClientRect(List()).bottom);
}

// As in the frame, which fills the tree and opens the start path before its panes have their size.
TEST_F(Selection, AnItemSelectedBeforeTheTreeHasRoomIsInViewOnceItHasIt) {
  const RECT room = ui::ClientRect(m_frame.Handle());
  // An empty rectangle leaves the list without room and therefore hidden, as asserted below, so
  // the scrolling can't be settled during ExpandTreePath.
  ui::Move(m_host.Handle(), {});
  std::string outline = "A(";
  for (int entry = 0; entry < 100; ++entry) outline += " a" + std::to_string(entry);
  AddModule(outline + ")");
  EXPECT_EQ(m_control->ExpandTreePath(com::Bstr(L"Plain/A/a80")), S_OK);
  ASSERT_FALSE(IsWindowVisible(List()));

  ui::Move(m_host.Handle(), room);
  ASSERT_TRUE(IsWindowVisible(List()));
  EXPECT_EQ(Selected(), "a80");
  const RECT row = PartOfRow(81, LVIR_LABEL);
  EXPECT_GT(row.top, 0);
  EXPECT_LE(row.bottom, ui::ClientRect(List()).bottom);
}

TEST_F(Selection, AClickIsReportedOnce) {
  AddModule("A B");
  Key("A", 0);
  const RECT label = PartOfRow(1, LVIR_LABEL);
  test::Click(List(), {label.left + 4, label.top + 4});
  ASSERT_TRUE(test::PumpUntil([&] { return Selected() == "B"; }));
  // The click arrives through the message queue, hence the pumping above. These updates change the
  // row that is now selected, and must not lead to a second "!B".
  Call(&INavigationCtrl::UpdateIcon, "B", ICON_METHOD);
  Call(&INavigationCtrl::UpdateVariable, "B", com::Bstr(L"1"));
  EXPECT_EQ(TakeReports(), "!B");
}

struct PathCase {
  const wchar_t* path;
  long activeModule;
  const char* reports;
  const char* selected;
};

class Path : public NavigationTest, public testing::WithParamInterface<PathCase> {};

// P keeps module 0 current at the start, so an active module of 1 shows that the path switched it.
// The selection is read from module 1 also where the path fails.
TEST_P(Path, Opens) {
  AddModule("P");
  AddModule("A(B(b1) Invalid(i1)) C(c1)", L"Other");
  SetValid("Invalid", false);
  EXPECT_EQ(m_control->ExpandTreePath(com::Bstr(GetParam().path)), S_OK);
  long active = -1;
  m_control->GetActiveModule(&active);
  EXPECT_EQ(active, GetParam().activeModule);
  EXPECT_EQ(TakeReports(), GetParam().reports);
  EXPECT_EQ(Selected(1), GetParam().selected);
}

// Without a jump each item on the way is selected, "!A" and then "!B"; Jump=true selects the last
// one alone. Empty parts between items are skipped, but a leading slash leaves the module unnamed.
// Everything after "|" is option text, so "/c1" in the third path opens nothing. A part that isn't
// found or is invalid ends the way at the item before it, and a module ID without an item switches
// nothing.
const PathCase kPaths[] = {
    {L"Other/A/B", 1, "+B +Invalid !A +b1 !B", "B"},
    {L"Other/A//B/b1/|Jump=true", 1, "+B +Invalid +b1 !b1", "b1"},
    {L"Other/C|Jump=false/c1", 1, "+c1 !C", "C"},
    {L"Other/A/c1/B|Jump=true", 1, "+B +Invalid !A", "A"},
    {L"Other/A/Invalid/i1", 1, "+B +Invalid !A", "A"},
    {L"Other/B", 1, "", ""},
    {L"/Other/A", 0, "", ""},
    {L"Other", 0, "", ""},
    {L"other/A", 0, "", ""},
};

// With an empty prefix the tests are called Path.Opens/0 to Path.Opens/8.
INSTANTIATE_TEST_SUITE_P(, Path, testing::ValuesIn(kPaths));

}  // namespace
}  // namespace navigation_test
