// Items that the device hides and shows again.
#include <random>

#include "platform/com/Table.h"
#include "platform/text/Encoding.h"
#include "tests/navigation/NavigationTest.h"

namespace navigation_test {
namespace {

struct ReportRow {
  std::wstring name;
  short state = 0;
  com::Variant kind{short{0}};

  // The order here is the order of the table's columns. The auto& parameter takes const rows for
  // writing a table and mutable ones for reading it back.
  static auto Columns(auto& row) { return std::tie(row.name, row.state, row.kind); }
};

class Visibility : public NavigationTest {
 protected:
  void Report(const std::string& menu, const std::vector<ReportRow>& rows) {
    Call(&INavigationCtrl::UpdateMenu, menu, com::MakeTable(rows));
  }
};

TEST_F(Visibility, AnEntryThatComesBackHasItsMenuReportedAnew) {
  AddModule("A(a1 B(b1) a2)");
  Key("A", VK_MULTIPLY);
  Call(&INavigationCtrl::UpdateDisplayValidity, "B", 0);
  EXPECT_EQ(Rows(), "-A .a1 .a2");
  EXPECT_EQ(TakeReports(), "1132:B");

  // The rows are checked from inside each report. The validity message comes while B is still
  // missing; by the first "-a1" the tree is complete again, so the frame can look at it during any
  // of the later reports.
  m_frame.onReport = [&](UINT message, long, long) {
    EXPECT_EQ(Rows(), message == WM_DISPLAYVALIDITYSET ? "-A .a1 .a2" : "-A .a1 .-B ..b1 .a2");
  };
  // Any value but 0 shows the item, so 5 does as well as 1. All of A's entries are reported out
  // and in again, not B alone.
  Call(&INavigationCtrl::UpdateDisplayValidity, "B", 5);
  EXPECT_EQ(TakeReports(), "1131:B -a1 -B -b1 -a2 +a1 +B +b1 +a2");
}

// The user asked for the whole subtree, and what the device shows later belongs to it.
TEST_F(Visibility, WhatComesIntoViewBelowAMenuOpenedWholeIsOpenWithItsIcon) {
  AddModule("A(B(b1 C(c1)))", L"Waits");
  Key("A", VK_MULTIPLY);
  // A is open, yet in this module its entries stay hidden until a menu report offers them.
  EXPECT_EQ(Rows(), "-A");
  Report("A", {{L"B"}});
  Report("B", {{L"b1"}, {L"C"}});
  // The frame learns of c1 while C is still hidden, and can observe it.
  EXPECT_EQ(TakeReports(),
            "-B -b1 -C -c1 +B +b1 +C +c1 1130:A -b1 -C -c1 +b1 +C +c1 -b1 -C -c1 +b1 +C +c1 1130:B");
  Report("C", {{L"c1"}});
  EXPECT_EQ(Rows(), "-A .-B ..b1 ..-C ...c1");
  // Row 2 is b1, a variable, so the menus A, B and C are in rows 0, 1 and 3.
  EXPECT_THAT((std::array{Image(0), Image(1), Image(3)}),
              testing::ElementsAre(ICON_ROOTMENUEXPANDED, ICON_MENUEXPANDED, ICON_MENUEXPANDED));

  AddModule("D(E(e1) F(f1 G(g1)))");
  // F is hidden while D is opened whole. The opening still has to reach F and G, since both must
  // appear open once F is valid again.
  SetValid("F", false);
  Key("D", VK_MULTIPLY);
  EXPECT_EQ(Rows(1), "-D .-E ..e1");
  SetValid("F", true);
  EXPECT_EQ(Rows(1), "-D .-E ..e1 .-F ..f1 ..-G ...g1");
}

TEST_F(Visibility, TheSelectionMovesBackWhenItsRowGoesButAHiddenPageKeepsThatToItself) {
  AddModule("A(a1 B(b1) a2)");
  AddModule("P Q");
  Select("Q");
  // Selecting b1 makes the first module current again and puts Q's page in the background; the
  // reports so far are dropped.
  Key("b1", 0);
  SetValid("a2", false);
  EXPECT_EQ(TakeReports(), "");
  // The selected b1 goes with its menu, and the selection moves up to a1, the nearest row above.
  // For Q below, the same move happens on the hidden page, but without a report.
  SetValid("B", false);
  EXPECT_EQ(TakeReports(), "!a1");

  SetValid("Q", false);
  EXPECT_EQ(Selected(1), "P");
  EXPECT_EQ(TakeReports(), "");
}

TEST_F(Visibility, AMenuReportKeepsTheOfferedEntriesAndTheModules) {
  AddModule("A(offered readOnly hidden longKind noKind absent mod)");
  Key("A", VK_ADD);
  // States 0 and 1 keep an entry, 5 hides it. The kind must be a short: a long 0 or an empty
  // variant hides the entry too. "absent" has no row in the table and goes, while mod stays
  // because it is a module, and a name unknown to the menu is ignored.
  Report("A", {{L"offered"},
               {L"readOnly", 1},
               {L"hidden", 5},
               {L"longKind", 0, com::Variant(0L)},
               {L"noKind", 0, com::Variant()},
               {L"stranger"}});
  EXPECT_EQ(Rows(), "-A .offered .readOnly .mod");
  EXPECT_EQ(TakeReports(), "1130:A");

  // None of these values is a table. The call still returns S_OK, and the rows must stay as the
  // last good report left them.
  for (const com::Variant& wrong : {com::Variant(), com::Variant(L"hidden"), com::MakeList<long>({1, 2})}) {
    Call(&INavigationCtrl::UpdateMenu, "A", wrong);
    EXPECT_EQ(Rows(), "-A .offered .readOnly .mod");
  }
}

TEST_F(Visibility, AModuleThatWaitsForReportsLeavesPlaceholderMenusToTheFrame) {
  AddModule("A(a1 a2) B(__1 b1 mod)", L"Waits");
  Key("B", VK_ADD);
  Key("A", VK_ADD);
  EXPECT_EQ(Rows(), "-A -B");
  Report("A", {{L"a2"}});
  // B contains __1, so its report brings in mod but leaves b1 hidden, although b1 is offered. In
  // A, which has no such entry, the offered a2 appears at once. __1 itself waits for
  // UpdateMenuVisibilty.
  Report("B", {{L"b1"}});
  EXPECT_EQ(Rows(), "-A .a2 -B .mod");
  Call(&INavigationCtrl::UpdateMenuVisibilty, "__1", 1);
  Select("__1");
  EXPECT_EQ(Selected(), "__1");

  SetValid("A", false);
  EXPECT_EQ(Rows(), "-B .__1 .mod") << "no report shows a root, yet it follows its validity";
}

TEST_F(Visibility, TheLastMenuIsTheOneJustReportedAlsoWhenReportsNest) {
  AddModule("A(B(b1))", L"Waits");
  Key("A", VK_ADD);
  // Starting with a number shows that GetLastMenu really writes the empty value.
  com::Variant last(1);
  m_control->GetLastMenu(last.Put());
  EXPECT_EQ(last.vt, VT_EMPTY);

  std::vector<std::wstring> seen;
  // B coming into view makes the callback report B while A's report is still under way. B's
  // message therefore arrives first, with b1 in its table; when A's own message follows, the last
  // menu must be A's table again and not the nested one.
  m_frame.onReport = [&](UINT message, long, long) {
    if (message == WM_ITEMEXPANDED) Report("B", {{L"b1"}});
    if (message != WM_ITEMGOTMENU) return;
    m_control->GetLastMenu(last.Put());
    seen.push_back(com::ReadTable<ReportRow>(last).value().at(0).name);
  };
  Report("A", {{L"B"}});
  EXPECT_THAT(seen, testing::ElementsAre(L"b1", L"B"));
}

// The rows as the rule gives them, from a second, naive tree.
class RandomChanges : public NavigationTest {
 protected:
  struct Node {
    std::string name;
    std::vector<int> children;
    // In the order of kSetters in ChangeAnItem. An item has a row if all three are true and its
    // parents are visible and open; open is kept while the item is hidden.
    std::array<bool, 3> flags = {true, true, true};
    bool open = false;
    std::string value;

    bool Visible() const { return flags[0] && flags[1] && flags[2]; }
  };

  // The count must not be 0, as the remainder would be undefined.
  int Draw(size_t count) { return static_cast<int>(m_random() % count); }

  // Items are inserted parent first, so the index in m_nodes equals the handle that the control
  // gives out. Menus have up to four entries, and level 3 has leaves alone.
  int Grow(long parent, int level) {
    const int handle = static_cast<int>(m_nodes.size());
    m_nodes.push_back({.name = "n" + std::to_string(handle)});
    Insert(0, parent, m_nodes.back().name);
    for (int count = level < 3 ? Draw(5) : 0; count > 0; --count) {
      const int child = Grow(handle, level + 1);
      // The node is looked up again after the recursion, because the push_back in there can move
      // the vector and leave an earlier reference dangling.
      m_nodes[handle].children.push_back(child);
    }
    return handle;
  }

  // A hidden node is skipped with everything below it, and a closed one keeps its entries out.
  // m_rows gets the handles in row order, so that values can be compared row by row.
  void Expect(const std::vector<int>& siblings, int level) {
    for (const int handle : siblings) {
      const Node& node = m_nodes[handle];
      if (!node.Visible()) continue;
      m_rows.push_back(handle);
      m_outline += " " + std::string(level, '.') +
                   (node.children.empty() ? ""
                    : node.open           ? "-"
                                          : "+") +
                   node.name;
      if (node.open) Expect(node.children, level + 1);
    }
  }

  // Goes through hidden nodes as well, since they must turn up open when they are shown later.
  void OpenAll(Node& node) {
    node.open = true;
    for (const int child : node.children) OpenAll(m_nodes[child]);
  }

  void PressAKey() {
    Node& node = m_nodes[m_rows[Draw(m_rows.size())]];
    const WPARAM key = std::array{VK_ADD, VK_SUBTRACT, VK_MULTIPLY}[Draw(3)];
    Key(node.name, key);
    // The multiply key opens the subtree of a closed menu; on an open one it leaves the closed
    // menus below as they are. Subtract shuts just the node itself, so its submenus come back as
    // they were.
    if (key == VK_MULTIPLY && !node.open) OpenAll(node);
    node.open = key != VK_SUBTRACT;
    // A selection that loses its row opens other menus, which is not the matter here.
    ListView_SetItemState(List(), -1, 0, LVIS_SELECTED);
  }

  void ChangeAnItem() {
    constexpr std::array kSetters = {&INavigationCtrl::UpdateValidity,
                                     &INavigationCtrl::UpdateDisplayValidity,
                                     &INavigationCtrl::UpdateMenuVisibilty};
    Node& node = m_nodes[Draw(m_nodes.size())];
    // One time in three a single flag is cleared; otherwise all three are drawn anew, each true 19
    // times in 20. That keeps enough items visible. The assignment inside the call gives model and
    // control the same value.
    if (Draw(3) == 0) {
      const int flag = Draw(3);
      Call(kSetters[flag], node.name, node.flags[flag] = false);
    } else {
      for (int flag = 0; flag < 3; ++flag) Call(kSetters[flag], node.name, node.flags[flag] = Draw(20) != 0);
    }
    node.value = std::to_string(Draw(1000));
    Call(&INavigationCtrl::UpdateVariable, node.name, com::Bstr(text::FromUtf8(node.value)));
  }

  // The fixed seed makes each run take the same steps, so a failing step number can be repeated.
  std::mt19937 m_random{20};
  std::vector<Node> m_nodes;
  std::vector<int> m_rows;
  std::string m_outline;
};

TEST_F(RandomChanges, TheRowsFollowTheRuleAndEachValueStaysWithItsItem) {
  AddModule("");
  std::vector<int> roots;
  while (m_nodes.size() < 60) roots.push_back(Grow(-1, 0));
  const HWND list = List();
  size_t mostRows = 0;
  for (int step = 0; step < 800; ++step) {
    // Before the first comparison m_rows is empty, so the first step must change an item.
    !m_rows.empty() && Draw(2) ? PressAKey() : ChangeAnItem();
    m_rows.clear();
    m_outline.clear();
    Expect(roots, 0);
    ASSERT_EQ(Rows(), m_outline.erase(0, 1)) << "step " << step;
    for (int row = 0; row < std::ssize(m_rows); ++row) {
      // Rows come and go above an item, and its value must move with it.
      ASSERT_EQ(CellOf(list, row, TREE_COLUMN_ID_VALUE), m_nodes[m_rows[row]].value) << "step " << step;
    }
    mostRows = std::max(mostRows, m_rows.size());
  }
  // Guards the test itself: with few rows on show, the comparisons above would prove little.
  EXPECT_GT(mostRows, 20u);
}

}  // namespace
}  // namespace navigation_test
