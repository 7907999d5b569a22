/*
 * Supplies the device and the probes on which the static field tests stand. DescribeDevice joins
 * the fixed variables, the sized ones and the given features into one description with English and
 * German texts. Create makes sure that there is a description and puts a new field into the shared
 * optional. The probes read the field's child windows by text, pixel or tooltip, so they need a
 * created field.
 */
#include "tests/staticdisplay/StaticTest.h"

#include "platform/text/Strings.h"
#include "platform/ui/Drawing.h"

namespace test {
namespace {

// Note has no size, which the check of text lengths depends on, and the item of Keyed carries a
// DDSTRING that valid item keys are matched against.
const char kVariables[] = R"(
  <METAINFORMATION><VARIABLE_META VAR_ID='Name'>
    <DATATYPE>DD_VISIBLE_STR</DATATYPE><VALUE SOURCE='Catalogue'>LT-40</VALUE>
  </VARIABLE_META></METAINFORMATION>
  <VAR_DEC VAR_ID='Mode'><DATATYPE COND='1'>DD_ENUM8</DATATYPE><ENUM_ITEM VALUE='0'/><ENUM_ITEM VALUE='1'/></VAR_DEC>
  <VAR_DEC VAR_ID='Keyed'><DATATYPE COND='2'>DD_ENUM8</DATATYPE><ENUM_ITEM VALUE='0' DDSTRING='off'/></VAR_DEC>
  <VAR_DEC VAR_ID='Note'><DATATYPE>DD_VISIBLE_STR</DATATYPE></VAR_DEC>)";

// German has no texts for Name, so its English label shows the fallback to the default language.
// Limit has a label only under the key low, and Keyed has none. In this raw string, \n stays a
// backslash and a letter.
const char kTexts[] = R"(
  <LANG ID='en' DEFAULT='1'><HELPFILE FREF='help.htm' ANCHORS='EQTOHELPTOPIC'/><SCOPE ID='GLOBAL'>
    <ID NAME='Level'><LABEL>Level</LABEL><TOOLTIP>Above\nthe floor</TOOLTIP><HELPTOPIC>level</HELPTOPIC></ID>
    <ID NAME='Tag'><LABEL>Tag &amp; place</LABEL></ID>
    <ID NAME='Name'><LABEL>Device</LABEL></ID>
    <ID NAME='Count'><LABEL>Count</LABEL></ID>
    <ID NAME='Mode'><LABEL>Mode</LABEL><ENUM ID='0'>Off</ENUM><ENUM ID='1'>On</ENUM></ID>
    <ID NAME='Keyed'><ENUM ID='0'>Off</ENUM></ID>
    <ID NAME='Alarm'><ENUM ID='0'>Quiet</ENUM><ENUM ID='-1'>Ringing</ENUM></ID>
    <ID NAME='Limit'><LABEL DDSTRING='low'>Low</LABEL><TOOLTIP DDSTRING='low'>Lower limit</TOOLTIP></ID>
  </SCOPE></LANG>
  <LANG ID='de'><SCOPE ID='GLOBAL'>
    <ID NAME='Level'><LABEL>Pegel des Tanks</LABEL></ID>
    <ID NAME='Mode'><ENUM ID='0'>Aus</ENUM><ENUM ID='1'>Ein</ENUM></ID>
    <ID NAME='Limit'><LABEL DDSTRING='low'>Unten</LABEL></ID>
  </SCOPE></LANG>)";

// Each search goes on after the window found last. Other programs have tooltips too, so only a
// visible one of this thread counts; null means that there is none.
HWND VisibleTip() {
  HWND tip = nullptr;
  while ((tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr)) &&
         !(IsWindowVisible(tip) && GetWindowThreadProcessId(tip, nullptr) == GetCurrentThreadId())) {
  }
  return tip;
}

}  // namespace

void StaticTest::DescribeDevice(const std::vector<std::pair<std::string, std::string>>& features) {
  // The texts name this file as their help file, so it is in place before they are described.
  files.Write("help.htm", "");
  std::string list;
  for (const auto& [name, value] : features) list += "<FEATURE NAME='" + name + "' VALUE='" + value + "'/>";
  Describe(MainModule("<FEATURES>" + list + "</FEATURES>") + kVariables +
               Variable("Level", "DD_FLOAT", 32, "<GUI_FORMAT FORMAT_CONTROL='.2f'/>") +
               Variable("Limit", "DD_INT16", 16, "<GUI_FORMAT FORMAT_CONTROL='%COND%'/>") +
               Variable("Count", "DD_UINT8", 8) + Variable("Day", "DD_DATE") +
               Variable("Alarm", "DD_ENUM8", 8, "<ENUM_ITEM VALUE='0'/><ENUM_ITEM VALUE='-1'/>") +
               Variable("Tag", "DD_VISIBLE_STR", 256),
           kTexts);
}

Field& StaticTest::Create(FieldSetup setup) {
  if (!model) DescribeDevice();
  // The earlier field is destroyed before the new one is built, so the two never exist together.
  return field.emplace(*this, progid::kStaticDisplay, std::move(setup));
}

void StaticTest::SwitchLanguage(const wchar_t* language) {
  // The model changes first, because the field is then handed that model to take its texts from. A
  // failed ASSERT leaves only this function, and the calling test goes on.
  ASSERT_EQ(model->OnLanguageIDChange(com::Bstr(language), 0), S_OK);
  ASSERT_EQ((*field)->OnLanguageIDChange(model.Get()), S_OK);
}

int StaticTest::State() const {
  const std::wstring state = ui::Text(field->Item(IDC_STATUS_ICON));
  EXPECT_TRUE(state.starts_with(L"state(") && state.ends_with(L')'));
  // The number follows the bracket: "state(15)" is cut to "15)" and gives 15. Without a bracket,
  // npos + 1 is 0 and the whole text is parsed.
  return text::LeadingInt(state.substr(state.find(L'(') + 1));
}

std::array<long, 4> StaticTest::Dimension() const {
  std::array<long, 4> size{};
  (*field)->GetDimension(&size[0], &size[1], &size[2], &size[3]);
  return size;
}

bool StaticTest::Paints(int item, COLORREF color) const {
  // Pending paint messages have to be handled first, since GetPixel reads what is already drawn.
  Pump();
  // The rectangle is in the parent's coordinates, which are also those of the device context
  // below.
  const RECT rect = Rect(item);
  const ui::ClientDc dc(field->Window());
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      if (GetPixel(dc, x, y) == color) return true;
    }
  }
  return false;
}

std::wstring StaticTest::Hover(int item) {
  MoveMouse(field->Item(item), {3, 5});
  // The pointer may have stood there already, and then the system sends nothing.
  MoveMouse(field->Item(item), {4, 6});
  if (!PumpUntil(VisibleTip)) return L"no tip";
  wchar_t text[1024] = L"";
  // The V2 size leaves out the last member of the structure, so that older versions of the common
  // controls accept it too.
  TOOLINFOW tool{.cbSize = TTTOOLINFOW_V2_SIZE, .hwnd = field->Item(item), .lpszText = text};
  SendMessageW(VisibleTip(), TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
  // The tip has to be gone before returning, or the next Hover could read this one.
  MoveMouse(field->top.Handle(), {700, 500});
  EXPECT_TRUE(PumpUntil([] { return !VisibleTip(); }));
  return text;
}

}  // namespace test
