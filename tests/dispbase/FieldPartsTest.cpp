#include <gmock/gmock.h>

#include "dispbase/tooltip/StateReport.h"
#include "dispbase/tooltip/ToolTipTool.h"
#include "dispbase/windows/TextMeter.h"
#include "platform/com/Table.h"
#include "platform/ui/Drawing.h"

namespace dispbase {
namespace {

using com::Variant;
using testing::FieldsAre;

TEST(FieldParts, EscapesAreResolvedOnce) { EXPECT_EQ(ResolveEscapes(LR"(a\nb\\nc\d\)"), L"a\nb\\nc\\d\\"); }

TEST(FieldParts, ATipIsMovedInsideTheDesktop) {
  const RECT desktop{0, 0, 100, 100};
  EXPECT_THAT(KeepInside({90, 95, 120, 105}, desktop), FieldsAre(70, 90, 100, 100));
  EXPECT_THAT(KeepInside({-5, 10, 150, 20}, desktop), FieldsAre(0, 10, 155, 20));
}

TEST(FieldParts, AStateReportIsANumberOrAListOfThree) {
  auto list = [](const std::vector<Variant>& cells) { return ReadStateReport(com::MakeList(cells)); };
  EXPECT_THAT(ReadStateReport(Variant(9)), FieldsAre(IconState::Warning, std::nullopt, L""));
  EXPECT_THAT(list({Variant(L"9"), Variant(short{5}), Variant(L"hot")}),
              FieldsAre(IconState::Warning, 5, L"hot"));
  for (const StateReport& report : {ReadStateReport(Variant(9.0)), list({Variant(9), Variant(5)}),
                                    list({Variant(L"x"), Variant(5), Variant(L"hot")})}) {
    EXPECT_THAT(report, FieldsAre(IconState::Error, std::nullopt, L""));
  }
}

int WidthInNewRichEdit(const std::wstring& text, HFONT font) {
  ui::Window edit;
  edit.Create({.className = L"RichEdit20W",
               .style = WS_POPUP | ES_AUTOHSCROLL,
               .rect = {0, 0, 20000, 100},
               .text = text.c_str()});
  ui::SetFont(edit.Handle(), font);
  POINTL end{};
  edit.Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&end), std::ssize(text));
  return end.x;
}

TEST(FieldParts, TheMeterAgreesWithANewRichEditWindow) {
  LOGFONTW description = ui::IconTitleLogFont();
  const ui::Font small(CreateFontIndirectW(&description));
  description.lfHeight *= 3;
  const ui::Font large(CreateFontIndirectW(&description));
  TextMeter kept;
  for (const std::wstring& text :
       {std::wstring(300, L'W'), std::wstring(L"Level: "), std::wstring(L"\x6C34 m\xB3")}) {
    for (const HFONT font : {large.get(), small.get()}) {
      const int width = kept.Measure(text, font).cx;
      EXPECT_EQ(width, WidthInNewRichEdit(text, font));
    }
  }
}

}  // namespace
}  // namespace dispbase
