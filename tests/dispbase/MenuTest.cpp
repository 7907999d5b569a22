#include <gmock/gmock.h>

#include "dispbase/menu/MenuMatcher.h"
#include "dispbase/menu/MenuReport.h"
#include "dispbase/text/Placeholder.h"
#include "platform/com/Table.h"
#include "platform/text/Strings.h"

namespace dispbase {
namespace {

using com::Variant;

struct Cells {
  Variant name, state, kind;
  static auto Columns(auto& row) { return std::tie(row.name, row.state, row.kind); }
};

// Names between blanks. "-a" is hidden; "1a" to "3a" are of that kind.
Variant Report(std::wstring_view items) {
  std::vector<Cells> rows;
  for (const std::wstring& item : text::Split(items, L' ')) {
    const short state = item[0] == L'-' ? MENUITEM_HIDDEN : 0;
    const auto kind = static_cast<short>(text::LeadingInt(item));
    rows.push_back({Variant(item.substr(item.size() - 1)), Variant(state), Variant(kind)});
  }
  return com::MakeTable(rows);
}

std::vector<MenuEntryMatch> Entries(std::wstring_view ids) {
  std::vector<MenuEntryMatch> entries;
  for (const std::wstring& id : text::Split(ids, L' ')) entries.push_back({id, ParseNumericId(id)});
  return entries;
}

// An absent entry stands in brackets.
std::wstring Describe(const std::vector<MenuEntryMatch>& entries) {
  std::wstring all;
  for (const auto& entry : entries) all += entry.present ? L" " + entry.id : L" (" + entry.id + L")";
  return all.substr(1);
}

TEST(MenuMatcher, ResolvesPlaceholdersByTheirNeighbours) {
  const struct {
    const wchar_t *entries, *report, *outcome;
    long changed;
  } cases[] = {
      {L"A __1 __2 C", L"A X Y C", L"A X Y C", 2},
      {L"A __1 C", L"W A X Y C", L"A X C", 1},              // the earlier neighbour wins
      {L"__1 C", L"X Y C", L"Y C", 1},                      // counted back from the later one
      {L"A __1 C", L"X Y C A", L"A Y C", 1},                // nothing follows A
      {L"A __1 C", L"X A C", L"A X C", 1},                  // both neighbours point at used items
      {L"A B __1", L"A X Y", L"A (B) Y", 1},                // an absent entry keeps its distance
      {L"__1 __1 B __2", L"X X B", L"X X B (__2)", 2},      // the twin uses the second X up
      {L"__1 __2 __1", L"X Y Z", L"X Y X", 3},              // or shares the item
      {L"A __1 B", L"A -X -B Y", L"A Y (B)", 1},            // hidden items do not count
      {L"__1 M N O", L"1M 2N 3O 1X", L"(__1) M N (O)", 0},  // other kinds resolve nothing
      {L"A B", L"B A", L"A B", 0},
  };
  for (const auto& c : cases) {
    auto entries = Entries(c.entries);
    EXPECT_EQ(ApplyMenuItemsExt(Report(c.report), entries), c.changed) << c.entries;
    EXPECT_EQ(Describe(entries), c.outcome);
  }
}

TEST(MenuMatcher, ALaterReportChangesOnlyWhatDiffers) {
  auto entries = Entries(L"__1 __2 __3");
  ASSERT_EQ(ApplyMenuItemsExt(Report(L"X Y Z"), entries), 3);
  EXPECT_EQ(ApplyMenuItemsExt(Report(L"X W"), entries), 1);
  EXPECT_EQ(Describe(entries), L"X W (Z)");
  EXPECT_FALSE(entries[0].changed);
  EXPECT_TRUE(entries[1].changed);

  EXPECT_EQ(ApplyMenuItemsExt(Variant(L"X"), entries), -1);
  EXPECT_EQ(ApplyMenuItemsExt(Report(L"X"), {}), -1);
}

TEST(MenuReport, TakesWhatCanBeReadAndNothingElse) {
  Variant noArray;
  noArray.vt = VT_ARRAY | VT_VARIANT;
  EXPECT_FALSE(ReadMenuReport(noArray));
  EXPECT_FALSE(ReadMenuReport(com::MakeList<long>({1, 2, 3})));

  const Variant zero(short{0});
  const auto rows = ReadMenuReport(com::MakeTable<Cells>({
      {Variant(L"wide"), Variant(0x80040001UL), Variant(0L)},
      {Variant(L"no state"), Variant(L"?"), zero},
      {Variant(L"huge state"), Variant(1e30), zero},
      {com::MakeList<long>({1}), zero, zero},
      {Variant(L"no kind"), zero, Variant()},
      {Variant(), zero, zero},
  }));
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ((*rows)[0].state, MENUITEM_READONLY);
  EXPECT_TRUE((*rows)[0].Offered());
  EXPECT_FALSE((*rows)[0].kindIsShort);
  EXPECT_EQ((*rows)[1].name, L"no kind");
  EXPECT_FALSE((*rows)[1].Offered());
  EXPECT_FALSE((*rows)[2].Offered());
}

}  // namespace
}  // namespace dispbase
