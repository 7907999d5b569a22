#include <set>

#include "platform/ui/Drawing.h"
#include "tests/staticdisplay/StaticTest.h"

namespace test {
namespace {

using com::Variant;
using testing::ElementsAre;

constexpr COLORREF kLinkBlue = RGB(0, 0, 255), kVisitedBlue = RGB(0, 0, 128);

class Appearance : public StaticTest {
 protected:
  std::pair<int, int> Span(int item) const { return {Rect(item).left, Rect(item).right}; }
  LOGFONTW LabelFont() const {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(field->Item(IDC_LABEL), WM_GETFONT, 0, 0)), sizeof(font),
               &font);
    return font;
  }
};

TEST_F(Appearance, TakesTheGrantedColumns) {
  sdk->Set(L"Level", Fact::Unit, L"m");
  Connect({.id = L"Level"});
  (*field)->SetLayout(100, 80, 30);
  EXPECT_EQ(Span(IDC_LABEL), std::pair(0, int{Dimension()[0]}));
  EXPECT_EQ(Span(IDC_VALUE), std::pair(105, 185));
  EXPECT_EQ(Span(IDC_UNIT).first, 190);
  EXPECT_EQ(Span(IDC_STATUS_ICON), std::pair(225, 241));

  long value = 0, unit = 0, width = 0;
  (*field)->CalculateLayout(100, 5000, 30, &value, &unit, &width);
  EXPECT_EQ(value, 120);
  EXPECT_THAT(unit - value - 2000 - 11, testing::AllOf(testing::Ge(16), testing::Le(24)));  // the icon
  EXPECT_EQ(width, unit + 30);
}

TEST_F(Appearance, AsksForALayoutOnlyWhenActiveAndShortOfRoom) {
  sdk->Set(L"Tag", L"A");
  Connect({.id = L"Tag"});
  EXPECT_EQ(Dimension()[1], 80);
  sdk->Set(L"Tag", L"B");
  EXPECT_EQ(field->container->layoutRequests, 0);

  const std::wstring wide(30, L'W');
  sdk->Set(L"Tag", wide);
  EXPECT_EQ(field->container->layoutRequests, 1);
  EXPECT_GT(ui::ClientRect(field->Item(IDC_VALUE)).right,
            ui::TextExtent(ui::MakeIconTitleFont().get(), L' ' + wide).cx);

  (*field)->DisplayActivation(0);
  sdk->Set(L"Tag", Fact::Unit, L"letters");
  EXPECT_EQ(Dimension()[2], 0);
  (*field)->DisplayActivation(1);
  EXPECT_GT(Dimension()[2], 0);
  EXPECT_EQ(field->container->layoutRequests, 1);
}

TEST_F(Appearance, EachStateHasItsOwnPicture) {
  Connect({.id = L"Count"});
  std::set<std::vector<COLORREF>> pictures;
  for (int state = 0; state <= 17; ++state) {
    (*field)->SetState(Variant(state));
    EXPECT_FALSE(Paints(IDC_STATUS_ICON, RGB(0, 255, 255))) << state;
    EnableWindow(field->Item(IDC_STATUS_ICON), state % 2);  // a plain static item would wipe itself
    const ui::ClientDc dc(field->Item(IDC_STATUS_ICON));
    std::vector<COLORREF> pixels;
    for (int at = 0; at < 16 * 16; ++at) pixels.push_back(GetPixel(dc, at % 16, at / 16));
    pictures.insert(pixels);
    if (state == 10) {
      EXPECT_THAT(pixels, testing::Each(GetSysColor(COLOR_BTNFACE)));
    } else if (state == 12 || state == 14) {
      const COLORREF middle = pixels[9 * 16 + 9];
      EXPECT_EQ(GetGValue(middle) > GetRValue(middle), state == 12);
    }
  }
  EXPECT_EQ(pictures.size(), 18u);
}

TEST_F(Appearance, ALampShowsItsValue) {
  Connect({.id = L"Count", .controlType = CONTROL_LED});
  sdk->Set(L"Count", Fact::Status, 9);
  for (const auto& [value, state] : {std::pair{0, 11}, {1, 12}, {2, 13}, {3, 14}, {4, 10}, {-1, 10}}) {
    sdk->Set(L"Count", value);
    EXPECT_EQ(State(), state);
  }
  EXPECT_EQ(Label(), L"Count");
  EXPECT_FALSE(Shows(IDC_VALUE));
  EXPECT_EQ(Span(IDC_STATUS_ICON), std::pair(0, 16));
  EXPECT_EQ(Span(IDC_LABEL).first, 21);
  const long half = (ui::Width(Rect(IDC_LABEL)) + 1) / 2;
  EXPECT_THAT(Dimension(), ElementsAre(half, half, 0, testing::Gt(16)));
}

TEST_F(Appearance, AHandlingLampIgnoresItsValue) {
  Connect({.id = L"Count", .controlType = CONTROL_LED_HANDLING});
  for (const auto& [handling, state] : {std::pair{1, 14}, {0, 10}}) {
    sdk->Set(L"Count", Fact::Handling, handling);
    sdk->Set(L"Count", 1);
    EXPECT_EQ(State(), state);
  }
}

TEST_F(Appearance, AHeadlineHasItsOwnFontFromArgumentsOfAnyType) {
  Create({.id = L"Level", .controlType = CONTROL_HEADLINE, .parType = PAR_HEADLINE});
  (*field)->SetFontInfo(Variant(L"Arial"), Variant(255.0), Variant(sdk->Unknown()), Variant(L"24"),
                        Variant(short{FW_BOLD}), Variant(0x10000), Variant(L"maybe"));
  field->Connect();
  const LOGFONTW font = LabelFont();
  EXPECT_STREQ(font.lfFaceName, L"Arial");
  EXPECT_THAT((std::array<long, 4>{font.lfHeight, font.lfWeight, font.lfItalic, font.lfUnderline}),
              ElementsAre(-32, FW_BOLD, TRUE, FALSE));
  EXPECT_EQ(Label(), L"Level");
  EXPECT_FALSE(Shows(IDC_VALUE) || Shows(IDC_STATUS_ICON) || IsWindowEnabled(field->Item(IDC_LABEL)));
  EXPECT_EQ(Dimension()[3], Rect(IDC_LABEL).bottom);
  SwitchLanguage(L"de");
  EXPECT_TRUE(Paints(IDC_LABEL, RGB(255, 0, 0)));

  Create({.id = L"Level", .controlType = CONTROL_HEADLINE, .parType = PAR_HEADLINE});
  (*field)->SetFontInfo(Variant(1234), {}, {}, {}, {}, {}, {});
  field->Connect();
  EXPECT_STREQ(LabelFont().lfFaceName, L"1234");
}

TEST_F(Appearance, ALabelWithHelpStartsItWhenTheSdkAgrees) {
  Connect({.id = L"Count"});
  EXPECT_FALSE(IsWindowEnabled(field->Item(IDC_LABEL)) || Paints(IDC_LABEL, kLinkBlue));

  const auto log = files.Path() / "help.txt";
  model->SetSDKInitialization(
      com::Bstr(L"|HelpApplication=cmd.exe|HelpParameter=/c echo [HELPTOPIC] [HELPMENUID]>>\"" +
                log.native() + L"\"|"));
  Connect({.id = L"Level"});
  EXPECT_TRUE(Paints(IDC_LABEL, kLinkBlue));
  sdk->helpAllowed = false;
  Click(field->Item(IDC_LABEL));
  EXPECT_TRUE(PumpUntil([&] { return Paints(IDC_LABEL, kVisitedBlue); }));

  sdk->helpAllowed = true;
  Click(field->Item(IDC_LABEL), {1, 1});  // elsewhere, or it would make a double click
  ASSERT_TRUE(PumpUntil([&] { return exists(log) && !ReadFile(log).empty(); }, 30000));
  EXPECT_EQ(ReadFile(log), "level Menu\r\n");
}

using ToolTips = StaticTest;

TEST_F(ToolTips, ExplainLabelAndState) {
  sdk->Set(L"Level", Fact::Status, sim::Status(1, -17, L"|en|No echo|de|Kein Echo"));
  Connect({.id = L"Level"});
  EXPECT_EQ(Hover(IDC_LABEL), L"Above\nthe floor");
  sdk->Set(L"Level", Fact::Status, 9);
  EXPECT_EQ(Hover(IDC_STATUS_ICON), L"Error: No echo\r\nError code: -17");
}

TEST_F(ToolTips, NameTheVariableWhileTheRegistrySaysSo) {
  const wchar_t *key = L"SOFTWARE\\Mirovex\\EDD", *name = L"ShowVariableName";
  const DWORD on = 1;
  DescribeDevice();
  ASSERT_EQ(RegSetKeyValueW(HKEY_LOCAL_MACHINE, key, name, REG_DWORD, &on, sizeof(on)), ERROR_SUCCESS);
  Connect({.id = L"Count"});
  RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, key, name);
  SwitchLanguage(L"de");
  EXPECT_EQ(Hover(IDC_LABEL), L"Variable: Count");
}

using HeaderField = Appearance;

com::Ptr<IStaticDisplayCtrl> PutInHeader(Field& field) {
  const auto control = field.host.Control<IStaticDisplayCtrl>();
  control->ModifyStyleStatic(SS_CENTERIMAGE, 0, 0);
  control->SetInHeader(TRUE, field.container->Unknown());
  return control;
}

TEST_F(HeaderField, FollowsTheFeaturesAndHidesWhileInvalid) {
  DescribeDevice({{"HeaderBackgroundColor", "80C0FF"},
                  {"HeaderLabelFontWeightPercent", "175"},
                  {"HeaderUnitLayout", "Left"}});
  sdk->Set(L"Level", 4.2);
  sdk->Set(L"Level", Fact::Unit, L"m");
  PutInHeader(Create({.id = L"Level"}));
  EXPECT_EQ(Rect(IDC_LABEL).top, Rect(IDC_HEADER_VALUE).top - 4);
  field->Connect();
  EXPECT_EQ(Rect(IDC_LABEL).top, Rect(IDC_HEADER_VALUE).top);
  EXPECT_EQ(ui::Text(field->Item(IDC_HEADER_VALUE)), L" 4.20");
  EXPECT_TRUE(Shows(IDC_HEADER_VALUE));
  EXPECT_FALSE(Shows(IDC_VALUE) || Shows(IDC_STATUS_ICON));
  EXPECT_EQ(LabelFont().lfWeight, FW_BOLD);
  for (const int item : {IDC_LABEL, IDC_HEADER_VALUE, IDC_UNIT, IDC_STATUS_ICON}) {
    EXPECT_TRUE(Paints(item, 0x80C0FF) && !Paints(item, GetSysColor(COLOR_BTNFACE))) << item;
  }

  const int unitLeft = Span(IDC_UNIT).first;
  EXPECT_LT(unitLeft, Dimension()[0] + 50);
  sdk->Set(L"Level", 1004.2);
  EXPECT_GT(Span(IDC_UNIT).first, unitLeft);

  sdk->Set(L"Level", Fact::Validity, false);
  EXPECT_FALSE(IsWindowVisible(field->Window()));
  EXPECT_THAT(Dimension(), testing::Each(0));
  sdk->Set(L"Level", Fact::Validity, true);
  EXPECT_TRUE(Shows(IDC_HEADER_VALUE));
  EXPECT_GT(ui::Height(ui::ClientRect(field->host.Handle())), 0);
}

TEST_F(HeaderField, TheDeviceStatusFollowsItsValueAndTheCommunication) {
  DescribeDevice({{"ShowCommunicationStatus", "Enabled"}});
  sdk->Set(L"Mode", 0);
  PutInHeader(Create({.id = L"Mode", .controlType = CONTROL_LED}));
  (*field)->SetIsDeviceStatus(TRUE);
  field->Connect();
  sdk->Set(L"Mode", Fact::Status, 13);
  EXPECT_EQ(State(), 12);
  EXPECT_EQ(Span(IDC_STATUS_ICON).first, Dimension()[0] + 5);
  EXPECT_EQ(Span(IDC_HEADER_VALUE).first, Dimension()[0] + 26);

  sdk->Set(sim::kCommunicationStatus, -4);
  sdk->Set(L"Mode", 1);
  EXPECT_EQ(State(), 8);
  EXPECT_FALSE(Shows(IDC_HEADER_VALUE));
  sdk->Set(sim::kCommunicationStatus, -1);
  EXPECT_EQ(State(), 14);
  EXPECT_TRUE(Shows(IDC_HEADER_VALUE) && Shows(IDC_STATUS_ICON));
}

TEST_F(HeaderField, AStatusVariableDrivesTheLampByValueOrHandling) {
  auto connect = [&](enCtrlType type) {
    PutInHeader(Create({.id = L"Mode", .controlType = type}))->SetStatusVarRef(com::Bstr(L"Tag"));
    (*field)->SetIsDeviceStatus(TRUE);
    field->Connect();
  };
  sdk->Set(L"Mode", 1);
  sdk->Set(L"Tag", L"");
  connect(CONTROL_LED);
  EXPECT_EQ(State(), 12);
  sdk->Set(L"Tag", L"broken");
  EXPECT_EQ(State(), 14);

  connect(CONTROL_LED_HANDLING);
  for (const auto& [handling, state] : {std::pair{3, 13}, {1, 14}, {2, 12}}) {
    sdk->Set(L"Tag", Fact::Handling, handling);
    sdk->Set(L"Tag", 0);
    EXPECT_EQ(State(), state);
  }
}

TEST_F(HeaderField, SwitchesOnItsRegistrationsByKindAndEndsThemInTheOrderOfItsMembers) {
  DescribeDevice({{"ShowCommunicationStatus", "Enabled"}});
  PutInHeader(Create({.id = L"Limit", .controlType = CONTROL_LED_HANDLING}))
      ->SetStatusVarRef(com::Bstr(L"Tag"));
  (*field)->SetIsDeviceStatus(TRUE);
  field->Connect();
  const auto calls = [&](const std::string& operation, const std::vector<std::string>& topics) {
    std::vector<std::string> lines;
    for (const std::string& topic : topics) lines.push_back(operation + " " + topic);
    return lines;
  };
  // The value, then ranges, unit, status, format, label, validity, handling, the status variable and the
  // communication.
  EXPECT_EQ(sdk->journal.TakeCalls({"Activate"}),
            calls("Activate", {"Limit:1", "Limit:7", "Limit:15", "Limit:30", "Limit:10", "Limit:11",
                               "Limit:5", "Tag:6", "Tag:1", "__MVX__LASTCOMMUNICATIONSTATUS:1"}));
  field->Disconnect();
  // The status variable comes before validity.
  EXPECT_EQ(sdk->journal.TakeCalls({"Unadvise"}),
            calls("Unadvise", {"Limit:1", "Limit:7", "Limit:15", "Limit:30", "Limit:10", "Limit:11", "Tag:1",
                               "Limit:5", "Tag:6", "__MVX__LASTCOMMUNICATIONSTATUS:1"}));
}

}  // namespace
}  // namespace test
