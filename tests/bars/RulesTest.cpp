// The rules of the bars that need no window.
#include <gmock/gmock.h>

#include "bars/header/fields/Claims.h"
#include "bars/header/layout/HeaderLayout.h"
#include "bars/menubar/ButtonTooltips.h"
#include "bars/menubar/building/MenuTree.h"
#include "bars/menubar/strip/LabelPainter.h"
#include "bars/toolbar/rules/ToolbarResource.h"
#include "dispbase/writing/FunctionGate.h"

namespace {

// A row for each character: a bracket begins or ends a popup, '?' is of no known type, a letter is an item.
std::wstring Nested(std::wstring_view pattern) {
  std::vector<MenubarItemRow> rows;
  for (const wchar_t sign : pattern) {
    // The value 9 is none of the types used here, so it stands for a row that the nesting does not
    // know.
    const MenuType type = sign == L'(' ? kPOPUP_BEGIN : sign == L')' ? kPOPUP_END : kMENUITEM;
    rows.push_back({std::wstring(1, sign), sign == L'?' ? static_cast<MenuType>(9) : type});
  }
  // A lambda has no name inside itself, so it is handed in as self. The recursion also needs the
  // return type spelled out.
  auto write = [](auto& self, const menubar::MenuTree& nodes) -> std::wstring {
    std::wstring text;
    for (const auto& [row, children] : nodes) {
      text += row.type == kPOPUP_BEGIN ? L"[" + self(self, children) + L"]" : row.label;
    }
    return text;
  };
  return write(write, menubar::NestMenuRows(rows));
}

TEST(BarRules, MenuRowsAreNested) {
  // The unknown row is dropped, while the empty popup stays as [].
  EXPECT_EQ(Nested(L"a(b(c)?())d"), L"a[b[c][]]d");
  // An end without a beginning is ignored, at the start as well as later.
  EXPECT_EQ(Nested(L")a(b))c"), L"a[b]c");
  // Two popups are still open at the end. The result is the innermost open level, c with its
  // closed popup, so a and b are lost.
  EXPECT_EQ(Nested(L"a(b(c(d)"), L"c[d]");
}

TEST(BarRules, DrawnLabelsLoseTheirMnemonics) {
  // A doubled & stands for one that is shown and a single one is removed. In &&&write the first
  // two give & and the third goes.
  EXPECT_EQ(menubar::WithoutMnemonics(L"&Read && &&&write&"), L"Read & &write");
}

// Module.rc of this program has the strings 100 and 500.
TEST(BarRules, TheButtonBarsTooltipsAreTheStringsOfItsModule) {
  const HINSTANCE program = GetModuleHandleW(nullptr);
  // The text is what lpszText points to afterwards. An id without a string yields an empty text,
  // whereas id 0 or a missing module leaves the pointer as it was.
  const struct {
    HINSTANCE module;
    UINT code;
    UINT_PTR control;
    bool answered;
    const wchar_t* text;
  } kCases[] = {
      {program, TTN_GETDISPINFOW, 100, true, L"Start the curve"},
      {program, TTN_GETDISPINFOW, 500, true, L"From the resources"},
      {program, TTN_GETDISPINFOW, 1327, true, L""},
      {program, TTN_GETDISPINFOW, 0, true, L"as it came"},
      {nullptr, TTN_GETDISPINFOW, 100, true, L"as it came"},
      {program, TTN_SHOW, 100, false, L"as it came"},
  };
  menubar::ButtonTooltips tooltips;
  for (const auto& test : kCases) {
    tooltips.SetModule(test.module);
    wchar_t given[] = L"as it came";
    NMTTDISPINFOW request = {.hdr = {.idFrom = test.control, .code = test.code}, .lpszText = given};
    // Answer receives only the header but changes the structure around it, so the header must
    // belong to an NMTTDISPINFOW when the code says so.
    EXPECT_EQ(tooltips.Answer(request.hdr), test.answered) << &test - kCases;
    EXPECT_STREQ(request.lpszText, test.text) << &test - kCases;
  }
}

TEST(BarRules, FunctionsNeedPermissionConnectionAndNoEntryInTheDisabledIds) {
  // A gate holds permission, connection and the disabled ids, in this order. An id counts only
  // with its brackets: (7) does not disable 17, nor (14) 4. Letter case matters, and an empty id
  // is not disabled by ().
  const struct {
    dispbase::FunctionGate gate;
    ActionType action;
    const wchar_t* id;
    bool enabled;
  } kCases[] = {
      {{true, false}, kFUNCTION, L"7", true},         {{true, false}, kFUNCTIONONLINE, L"7", false},
      {{true, true}, kFUNCTIONONLINE, L"7", true},    {{false, true}, kFUNCTION, L"7", false},
      {{false, true}, kFUNCTIONONLINE, L"7", false},  {{true, true, L"(12)(7)"}, kFUNCTION, L"7", false},
      {{true, true, L"(7)"}, kFUNCTION, L"17", true}, {{true, true, L"(40)(14)"}, kFUNCTION, L"4", true},
      {{true, true, L"()"}, kFUNCTION, L"", true},    {{true, true, L"(read)"}, kFUNCTION, L"Read", true},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(dispbase::IsFunctionEnabled(test.gate, test.action, test.id), test.enabled) << &test - kCases;
  }
}

TEST(BarRules, AToolbarResourceIsNotReadBeyondItsEnd) {
  auto parse = [](std::vector<WORD> words) { return toolbar::ParseToolbarResource(words); };
  // The words are a version, the image's width and height, the number of commands and then the
  // commands. The number is 2, so 999 is not read.
  const auto good = parse({1, 16, 15, 2, 100, 0, 999});
  ASSERT_TRUE(good);
  EXPECT_EQ(good->imageSize.cy, 15);
  EXPECT_THAT(good->commands, testing::ElementsAre(100, 0));
  // Announces two commands but holds one.
  EXPECT_FALSE(parse({1, 16, 15, 2, 100}));
  EXPECT_FALSE(parse({2, 16, 15, 1, 100}));
  // A toolbar without commands is refused as well.
  EXPECT_FALSE(parse({1, 16, 15, 0}));
  EXPECT_FALSE(parse({1, 16}));
}

TEST(HeaderRules, FixedNamesClaimBeforePositionsAndTheGeneralModeFirst) {
  auto order = [](int status) {
    std::string text;
    for (const auto& [nameId, mode, cell] : header::ClaimOrder(status)) {
      // The mode picks a letter: g for 0, n for 1 and o for 2. Row, column and the fixed name's id
      // follow, so g10=1002 is row 1, column 0 in the general mode.
      text += "gno"[mode] + std::to_string(cell.row) + std::to_string(cell.column);
      text += nameId ? "=" + std::to_string(nameId) + " " : " ";
    }
    return text;
  };
  // The four named cells come first, then all nine positions, among them the four again without a
  // name.
  const std::string general = "g00=1001 g10=1002 g01=1003 g11=1004 g00 g01 g02 g10 g11 g12 g20 g21 g22 ";
  // Status 0 adds the claims of mode o, while status 2 adds those of mode n.
  EXPECT_EQ(order(0), general + "o02=1007 o12=1008 o00 o01 o02 o10 o11 o12 o20 o21 o22 ");
  EXPECT_EQ(order(2), general + "n02=1005 n12=1006 n20=1009 n00 n01 n02 n10 n11 n12 n20 n21 n22 ");
}

using header::FieldNeed;
using header::PictureNeed;
using Needs = header::Grid<std::optional<FieldNeed>>;

// The columns are 61 + 80, 30 + 115 and nothing wide, so 316 with their gaps; the status spans 61 + 300.
Needs SampleNeeds() {
  // The index is row * 3 + column, so 4 is the middle cell and 6 begins the last row. The three
  // widths are label, value and unit.
  Needs needs;
  needs[0] = FieldNeed{{50, 80, 0}, 14};
  needs[1] = FieldNeed{{30, 90, 20}, 20};
  needs[4] = FieldNeed{{10, 100, 0}, 14};
  needs[6] = FieldNeed{{40, 300, 0}, 14, true};
  return needs;
}

// "label value unit at left,top-right,bottom", and "hidden".
std::string Place(const header::HeaderLayout& layout, size_t index) {
  // Asking for a cell without a field throws, which fails the test.
  const auto& [granted, rect, shown] = layout.fields[index].value();
  std::ostringstream text;
  text << granted.label << ' ' << granted.value << ' ' << granted.unit << " at " << rect.left << ','
       << rect.top << '-' << rect.right << ',' << rect.bottom << (shown ? "" : " hidden");
  return text.str();
}

TEST(HeaderRules, FieldsStandInColumnsAndTheStatusSpansAFreeRow) {
  Needs needs = SampleNeeds();
  auto layout = header::LayOutHeader(1000, needs, PictureNeed{70, true}, {150, true});
  EXPECT_EQ(layout.height, 60);
  // The left picture takes 70 and a gap of 5, so the field starts at 75. It ends at 75 + 61 + 5 +
  // 80 = 221.
  EXPECT_EQ(Place(layout, 0), "61 80 0 at 75,0-221,20");
  EXPECT_EQ(Place(layout, 1), "30 90 20 at 226,0-376,20");
  // The column needs 90 + 5 + 20 = 115 for value and unit. This field has no unit, so its value
  // gets all of it.
  EXPECT_EQ(Place(layout, 4), "30 115 0 at 226,20-376,40");
  EXPECT_EQ(Place(layout, 6), "40 300 0 at 75,40-441,60");

  // With a field in column 2 the last row is no longer free. The status stays in its column and
  // widens it to 300.
  needs[8] = FieldNeed{{5, 5, 0}, 14};
  layout = header::LayOutHeader(526, needs, std::nullopt, {5, true});
  EXPECT_EQ(Place(layout, 0), "61 300 0 at 0,0-366,20");
  // Ending at 521, with a gap of 5 and the picture's 5, the field would need 531 of 526 pixels. It
  // keeps its rectangle but is hidden.
  EXPECT_EQ(Place(layout, 1), "30 90 20 at 371,0-521,20 hidden");
  // Without fields the header has no height, even if there is a picture.
  EXPECT_EQ(header::LayOutHeader(500, {}, std::nullopt, {150, true}).height, 0);
}

TEST(HeaderRules, APictureThatIsNotOnTopGivesWay) {
  const struct {
    bool leftOnTop, rightOnTop, spanning;
    long leftFrom, rightFrom;  // the least width at which it is shown; 0 for any
  } kCases[] = {
      {true, true, true, 221, 0},  {true, false, true, 0, 597},  {true, false, false, 0, 531},
      {false, true, true, 592, 0}, {false, true, false, 526, 0}, {false, false, true, 442, 597},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(&test - kCases);
    Needs needs = SampleNeeds();
    if (!test.spanning) needs[6].reset();
    auto at = [&](long width) {
      return header::LayOutHeader(width, needs, PictureNeed{70, test.leftOnTop}, {150, test.rightOnTop});
    };
    EXPECT_TRUE(at(test.leftFrom).leftShown);
    EXPECT_TRUE(at(test.rightFrom).rightShown);
    // Probes one pixel below the limit: in the last case the left picture is shown at 442 but not
    // at 441. With a limit of 0 it must be shown even at a width of -1.
    EXPECT_EQ(at(test.leftFrom - 1).leftShown, test.leftFrom == 0);
    EXPECT_EQ(at(test.rightFrom - 1).rightShown, test.rightFrom == 0);
    // When the left picture gives way, the fields move from 75 to the edge.
    EXPECT_EQ(at(test.leftFrom - 1).fields[0]->rect.left, test.leftFrom == 0 ? 75 : 0);
  }
}

}  // namespace
