#include <gmock/gmock.h>

#include "displaydlg/rules/FieldLayout.h"
#include "displaydlg/rules/FieldTypes.h"
#include "displaydlg/rules/Scrolling.h"

namespace displaydlg {
namespace {

TEST(FieldTypes, FollowFromKindAndStyle) {
  const struct {
    ParType kind;
    ControlStyle style;
    VarType declared;
    FieldTypes expected;
  } cases[] = {
      {PAR_VARIABLE, CTRL_VAR_EDIT, TYPE_DD_ENUM32, {TYPE_DD_ENUM32, kCONDITIONAL, CONTROL_EDIT}},
      {PAR_VARIABLE, CTRL_VAR_EDIT, TYPE_DD_BIT_ENUM8, {TYPE_DD_BIT_ENUM8, kCONDITIONAL, CONTROL_CHECKBOX}},
      {PAR_VARIABLE, CTRL_VAR_EDIT, TYPE_DD_BIT_ENUM32, {TYPE_DD_BIT_ENUM32, kCONDITIONAL, CONTROL_CHECKBOX}},
      {PAR_VARIABLE, CTRL_VAR_EDIT, TYPE_DD_DATE, {TYPE_DD_DATE, kCONDITIONAL, CONTROL_EDIT}},
      {PAR_VARIABLE, CTRL_VAR_LED, TYPE_DD_BIT_ENUM8, {TYPE_DD_BIT_ENUM8, kCONDITIONAL, CONTROL_LED}},
      {PAR_VARIABLE, CTRL_MET_BUTTON, TYPE_DD_FLOAT, {TYPE_DD_FLOAT, kCONDITIONAL, CONTROL_UNKNOWN}},
      {PAR_METHODE, CTRL_MET_BUTTON, TYPE_UNKNOWN, {TYPE_DD_BUTTON, kCONDITIONAL, CONTROL_BUTTON}},
      {PAR_METHODE, CTRL_UNKNOWN, TYPE_UNKNOWN, {TYPE_UNKNOWN, kCONDITIONAL, CONTROL_UNKNOWN}},
      {PAR_IMAGE, CTRL_VAR_EDIT, TYPE_UNKNOWN, {TYPE_DD_IMAGE, kREADWRITE, CONTROL_UNKNOWN}},
      {PAR_EMPTYELEMENT, CTRL_NEWCOLUMN, TYPE_UNKNOWN, {TYPE_DD_NEWCOLUMN, kREADWRITE, CONTROL_NEWCOLUMN}},
      {PAR_EMPTYELEMENT, CTRL_VAR_EDIT, TYPE_UNKNOWN, {}},
      {PAR_HEADLINE, CTRL_UNKNOWN, TYPE_UNKNOWN, {TYPE_DD_VISIBLE_STR, kREADONLY, CONTROL_HEADLINE}},
      {PAR_META, CTRL_VAR_STATIC, TYPE_DD_FLOAT, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseFieldTypes(c.kind, c.style, {c.declared, kCONDITIONAL}), c.expected) << &c - cases;
  }
}

TEST(FieldTypes, SkipTheDescriptionsOwnWhenTheyComeFromTheSdk) {
  const std::pair<long, long> cases[] = {{-1, 0},  {0, 0},   {1, 1},   {26, 26},
                                         {27, 34}, {30, 37}, {35, 42}, {36, 0}};
  for (const auto& [sdk, ours] : cases) EXPECT_EQ(VarTypeOfSdkType(sdk), ours);
}

const LayoutField kFirst{CONTROL_EDIT, {80, 100, 0, 20}};
const LayoutField kSecond{CONTROL_EDIT, {120, 60, 30, 24}};
const LayoutField kGap{CONTROL_EMPTYFIELD};
const LayoutField kBreak{CONTROL_NEWCOLUMN};

// The rectangles, then the extent.
std::string Placed(const std::vector<LayoutField>& fields) {
  const DisplayLayout layout = PlaceFields(MeasureGrid(fields, INT_MAX), fields);
  std::ostringstream text;
  for (const auto& rect : layout.rects) {
    if (rect) text << rect->left << ',' << rect->top << ',' << rect->right << ',' << rect->bottom << ' ';
  }
  text << layout.extent.cx << 'x' << layout.extent.cy;
  return text.str();
}

TEST(FieldLayout, GrantsAllFieldsTheSameWidths) {
  const struct {
    LayoutField third;
    int limit;
    FieldSize second, granted;
  } cases[] = {
      {kFirst, INT_MAX, {120, 65, 30}, {120, 100, 0}},
      {{CONTROL_HEADLINE, {0, 300, 0, 30}}, INT_MAX, {147, 92, 30}, {147, 127, 0}},
      {{CONTROL_HEADLINE, {125, 126, 9, 30}}, INT_MAX, {123, 68, 30}, {123, 103, 0}},  // 5 too wide
      {{CONTROL_MODULE, {0, 300, 40, 30}}, INT_MAX, {147, 92, 30}, {147, 127, 0}},
      {{CONTROL_MODULE, {1, 300, 40, 30}}, INT_MAX, {120, 310, 30}, {120, 300, 40}},
      {{CONTROL_RADIO, {130, 10, 0, 90}}, INT_MAX, {130, 65, 30}, {130, 100, 0}},
      {kFirst, 50, {120, 15, 30}, {120, 50, 0}},
      {{CONTROL_STATIC, {1, 1, 45, 1}}, 50, {120, 15, 30}, {120, 0, 50}},  // the unit alone fills the limit
  };
  for (const auto& c : cases) {
    const Grid grid = MeasureGrid(std::vector{kFirst, kSecond, c.third}, c.limit);
    EXPECT_EQ(GrantedWidths(grid, kSecond), c.second) << &c - cases;
    EXPECT_EQ(GrantedWidths(grid, c.third), c.granted) << &c - cases;
  }
  EXPECT_FALSE(GrantedWidths({}, {CONTROL_UNKNOWN, {0, 50, 0, 50}}));
}

TEST(FieldLayout, FillsColumnsFromTheTop) {
  EXPECT_EQ(Placed({kFirst, kSecond}), "5,10,271,30 5,34,271,58 271x58");
  EXPECT_EQ(Placed({kFirst, kBreak, kGap, kSecond}), "5,10,271,30 291,10,557,34 557x34");
  EXPECT_EQ(Placed({kGap, kFirst, kGap, kGap, kSecond, kGap}), "5,10,271,30 5,44,271,68 271x68");
  // A field without height takes no room; a tall list does not make the other lines tall.
  EXPECT_EQ(Placed({{CONTROL_EDIT, {1, 1, 0, 0}}, kSecond}), "5,10,266,10 5,10,266,34 266x34");
  EXPECT_EQ(Placed({kFirst, {CONTROL_LIST, {1, 1, 0, 90}}, kFirst}),
            "5,10,231,30 5,30,231,120 5,120,231,140 231x140");
  // A picture keeps its size, and decides the width of a column of its own.
  const LayoutField picture{CONTROL_UNKNOWN, {0, 40, 0, 7}};
  EXPECT_EQ(Placed({picture, kBreak, kFirst, picture}), "5,10,45,17 65,10,291,30 65,30,105,37 291x37");
}

TEST(Scrolling, MovesByLinesAndPagesWithinTheRange) {
  // Neither bar goes beyond maximum - page, where the last page of the content ends.
  const struct {
    WPARAM request;
    long from, down, right;
  } cases[] = {
      {SB_LINEDOWN, 0, 75, 130},
      {SB_LINEDOWN, 125, 198, 130},
      {SB_LINEDOWN, 126, 201, 130},
      {SB_LINEDOWN, 500, 530, 130},
      {SB_LINEUP, 530, 453, 130},
      {SB_LINEUP, 74, 0, 0},
      {SB_PAGEDOWN, 3, 303, 130},
      {SB_PAGEDOWN, 303, 530, 130},
      {SB_PAGEUP, 500, 198, 100},
      {SB_PAGEUP, 299, 0, 0},
      {MAKEWPARAM(SB_THUMBTRACK, 101), 0, 99, 100},
      {SB_TOP, 99, 0, 0},
      {SB_BOTTOM, 0, 530, 130},
      {SB_ENDSCROLL, 120, 120, 120},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScrollVertically({c.from, 830, 300}, c.request), c.down) << &c - cases;
    EXPECT_EQ(ScrollHorizontally({c.from, 530, 400}, c.request), c.right) << &c - cases;
  }
  EXPECT_EQ(ScrollVertically({0, 100, 300}, SB_BOTTOM), 0);
  EXPECT_EQ(ScrollVertically({0, 100, 0}, SB_LINEDOWN), 0);
  // A line to the right is a whole page, up to the last one.
  std::vector<long> steps = {0};
  for (int step = 0; step < 3; ++step)
    steps.push_back(ScrollHorizontally({steps.back(), 1330, 400}, SB_LINERIGHT));
  EXPECT_THAT(steps, testing::ElementsAre(0, 400, 800, 930));
  EXPECT_EQ(ScrollHorizontally({800, 1330, 400}, SB_PAGERIGHT), 930);
  EXPECT_EQ(ScrollHorizontally({930, 1330, 400}, SB_LINELEFT), 528);
}

}  // namespace
}  // namespace displaydlg
