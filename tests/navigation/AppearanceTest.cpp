// The texts, icons, colours and tooltips of the rows.
#include "platform/com/Table.h"
#include "platform/ui/Drawing.h"
#include "tests/navigation/NavigationTest.h"

namespace navigation_test {
namespace {

using Appearance = NavigationTest;

// A is closed at first, so a1 has no row when its texts and its icon arrive. Once A opens, the
// texts appear, but the icon is ICON_VARIABLE and not the ICON_METHOD sent earlier. In the second
// half the row exists, and the same icon takes effect.
TEST_F(Appearance, TextsWaitForTheirRowButIconsDoNot) {
  AddModule("A(a1)");
  // Outer blanks, tabs and line ends are cut off, but the blank inside stays, so the cell reads "1
  // 500".
  Call(&INavigationCtrl::UpdateVariable, "a1", com::Bstr(L" \t1 500 \r\n"));
  // A unit is a list of languages and texts, of which a single text reaches the cell. A label
  // isn't taken apart like this: "Level|raw" below is shown with its bar.
  Call(&INavigationCtrl::UpdateVariableUnit, "a1", com::Bstr(L"|en|m|de|Meter"));
  Call(&INavigationCtrl::UpdateLabel, "a1", com::Bstr(L"Level|raw"));
  Call(&INavigationCtrl::UpdateIcon, "a1", ICON_METHOD);
  Key("A", VK_ADD);
  EXPECT_EQ(Rows(), "-A .Level|raw");
  EXPECT_EQ(CellOf(List(), 1, TREE_COLUMN_ID_VALUE), "1 500");
  EXPECT_EQ(CellOf(List(), 1, TREE_COLUMN_ID_UNIT), "Meter");
  EXPECT_EQ(Image(1), ICON_VARIABLE);

  m_control->OnLanguageIDChangeModuleItem(0, nullptr, com::Bstr(L"ru"));
  Call(&INavigationCtrl::OnLanguageIDChangeTreeItem, "a1", com::Bstr(L"Уровень"));
  // A null text empties the cell instead of leaving the old value.
  Call(&INavigationCtrl::UpdateVariable, "a1", nullptr);
  // The character U+00EC has to appear as the Cyrillic м, which is what the byte EC means in
  // Windows code page 1251.
  Call(&INavigationCtrl::UpdateVariableUnit, "a1", com::Bstr(L"|en|m|ru|\u00EC"));
  // The bits above the icon number are style and must not leak into the image index, which is
  // still ICON_METHOD.
  Call(&INavigationCtrl::UpdateIcon, "a1", 0x1100 | ICON_METHOD);
  EXPECT_EQ(Rows(), "-A .Уровень");
  EXPECT_EQ(CellOf(List(), 1, TREE_COLUMN_ID_VALUE), "");
  EXPECT_EQ(CellOf(List(), 1, TREE_COLUMN_ID_UNIT), "м");
  EXPECT_EQ(Image(1), ICON_METHOD);
}

struct LabelRow {
  com::Variant key;
  com::Variant label;

  // MakeTable gets its columns from here, so the order matters: the key first, then the label.
  static auto Columns(auto& row) { return std::tie(row.key, row.label); }
};

TEST_F(Appearance, AConditionalLabelIsChosenByTheTextOfItsKey) {
  using V = com::Variant;
  AddModule("A");
  // For a repeated key the last label that isn't empty wins: key 1 keeps "one" despite the empty
  // row after it, and key 2 gets "two" in place of "old".
  Call(&INavigationCtrl::SetConditionalLabels, "A",
       com::MakeTable<LabelRow>({{V(L"1"), V(L"one")},
                                 {V(L"1"), V(L"")},
                                 {V(L"2"), V(L"old")},
                                 {V(L"2"), V(L"two")},
                                 {V(3), V(L"number")},
                                 {V(L""), V(L"keyless")}}));
  const auto choose = [&](const V& key) {
    Call(&INavigationCtrl::UpdateLabelRef, "A", key);
    return Rows();
  };
  // The number 1 is compared as the text "1" and so finds its row.
  EXPECT_EQ(choose(V(short{1})), "one");
  EXPECT_EQ(choose(V(L"2")), "two");
  // The table's own key 3 is a number and not a text, so that row is never chosen. As with the
  // empty key below, a miss leaves the label as it was.
  EXPECT_EQ(choose(V(3)), "two");
  EXPECT_EQ(choose(V()), "two");
  // An empty value takes the table away, yet the label last chosen stays: key 1 no longer leads to
  // "one".
  Call(&INavigationCtrl::SetConditionalLabels, "A", V());
  EXPECT_EQ(choose(V(1)), "two");
}

TEST_F(Appearance, TheIconsStyleBitsColourTheTextAndMakeItBold) {
  constexpr COLORREF kUnchanged = 0x123456;
  AddModule("A B");
  const struct {
    int icon;
    COLORREF color;
    bool bold;
  } cases[] = {{0x0002, kUnchanged, false}, {0x0102, kUnchanged, true}, {0x1000, 0x0000FF, false},
               {0x2100, 0xC08000, true},    {0x3000, 0x00E6FF, false},  {0x7000, 0xF00000, false}};
  for (const auto& [icon, color, bold] : cases) {
    SCOPED_TRACE(icon);
    Call(&INavigationCtrl::UpdateIcon, "B", icon);
    const ui::MemoryDc dc(CreateCompatibleDC(nullptr));
    // The row is drawn with a plain font to begin with, so a case that leaves the font alone reads
    // as not bold. Being declared after the device context, this selection is also destroyed
    // before it.
    const ui::Selection plain(dc.get(), GetStockObject(DEFAULT_GUI_FONT));
    // This stands in for the notification a list sends to its parent before it draws a row. Row 1
    // is B, the item whose icon was changed.
    NMLVCUSTOMDRAW draw{.nmcd = {.hdr = {List(), 0, static_cast<UINT>(NM_CUSTOMDRAW)},
                                 .dwDrawStage = CDDS_ITEMPREPAINT,
                                 .hdc = dc.get(),
                                 .dwItemSpec = 1},
                        .clrText = kUnchanged};
    // A new font is announced as soon as either the weight or the colour differs; otherwise the
    // list draws by default.
    EXPECT_EQ(SendMessageW(Tabs(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&draw)),
              bold || color != kUnchanged ? CDRF_NEWFONT | CDRF_NOTIFYPOSTPAINT : CDRF_DODEFAULT);
    LOGFONTW font{};
    GetObjectW(GetCurrentObject(dc.get(), OBJ_FONT), sizeof(font), &font);
    EXPECT_EQ(font.lfWeight == FW_BOLD, bold);
    EXPECT_EQ(draw.clrText, color);
  }
}

TEST_F(Appearance, TheSelectionMarksTheLabelAlone) {
  AddModule("A");
  Select("A");
  // A list view paints its selection in the highlight colour only while it has the focus.
  m_control->KXSetFocus();
  // Paints at once, since the pixels are read right below.
  UpdateWindow(List());
  const RECT label = PartOfRow(0, LVIR_LABEL);
  const ui::ClientDc dc(List());
  EXPECT_EQ(GetPixel(dc, label.left + 1, label.top + 2), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(GetPixel(dc, label.right + 10, label.top + 2), GetSysColor(COLOR_WINDOW));
}

// A list that is hidden takes its rows without drawing, as the frame fills its tree before it shows it.
TEST_F(Appearance, AListFilledOutOfSightIsDrawnWholeOnceShown) {
  constexpr int kRows = 40;
  std::string outline = "A(a1)";
  for (int row = 1; row < kRows; ++row) outline += " R" + std::to_string(row);
  // The first module becomes the active one, so the list of the second stays hidden while it is
  // filled.
  AddModule("B");
  AddModule(outline);
  Call(&INavigationCtrl::UpdateVariable, "R1", com::Bstr(L"12"));
  ASSERT_FALSE(IsWindowVisible(List(1)));

  m_control->SetActiveModule(1);
  UpdateWindow(List(1));
  SCROLLINFO scroll{.cbSize = sizeof(scroll), .fMask = SIF_RANGE | SIF_PAGE};
  GetScrollInfo(List(1), SB_VERT, &scroll);
  // The rows are A and R1 to R39, which makes 40; a1 doesn't count because A is closed. A page
  // smaller than that shows that the scroll bar knows of rows beyond the window.
  EXPECT_EQ(scroll.nMax - scroll.nMin + 1, kRows);
  EXPECT_GT(scroll.nPage, 0U);
  EXPECT_LT(scroll.nPage, static_cast<UINT>(kRows));
  const ui::ClientDc dc(List(1));
  // Tells whether anything was painted in a part of a row, by looking for a pixel that isn't the
  // background colour.
  const auto inked = [&](int row, int part) {
    RECT rect{};
    ListView_GetItemRect(List(1), row, &rect, part);
    for (int x = rect.left; x < rect.right; ++x) {
      for (int y = rect.top; y < rect.bottom; ++y) {
        if (GetPixel(dc, x, y) != GetSysColor(COLOR_WINDOW)) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(inked(0, LVIR_ICON));
  EXPECT_TRUE(inked(1, LVIR_LABEL));
  EXPECT_EQ(CellOf(List(1), 1, TREE_COLUMN_ID_VALUE), "12");
}

// The text of the tooltip that is on the screen, if any.
std::wstring ShownToolTip() {
  // Tooltips are top-level windows, so the search runs over all windows of their class and goes on
  // from the last one found.
  for (HWND tip = nullptr; (tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr));) {
    wchar_t text[1024] = {};
    TTTOOLINFOW tool{.cbSize = TTTOOLINFOW_V2_SIZE};
    // The first request carries no text buffer and only finds out whether the tip has a current
    // tool; the buffer is attached afterwards for the text.
    if (!IsWindowVisible(tip) ||
        !SendMessageW(tip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool))) {
      continue;
    }
    tool.lpszText = text;
    SendMessageW(tip, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    return text;
  }
  return L"none";
}

TEST_F(Appearance, TheTooltipShowsALabelThatLeavesTheWindowAndFollowsTheMouse) {
  AddModule("A B C");
  const std::wstring first(100, L'W'), second(60, L'M');
  Call(&INavigationCtrl::UpdateLabel, "A", com::Bstr(first));
  Call(&INavigationCtrl::UpdateLabel, "B", com::Bstr(second));
  const auto hoverShows = [&](int row, const std::wstring& expected) {
    const RECT label = PartOfRow(row, LVIR_LABEL);
    test::MoveMouse(List(), {label.left + 4, label.top + 4});
    return test::PumpUntil([&] { return ShownToolTip() == expected; });
  };
  // The label of 100 characters is cut to 79 in the tip, while the one of 60 is shown whole.
  EXPECT_TRUE(hoverShows(0, first.substr(0, 79)));
  // C fits into the window. Going there between the two long labels also shows that the tip
  // disappears when the mouse leaves its label.
  EXPECT_TRUE(hoverShows(2, L"none"));
  EXPECT_TRUE(hoverShows(1, second));
}

}  // namespace
}  // namespace navigation_test
