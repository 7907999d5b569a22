#include "tests/frame/FrameTest.h"

#include "platform/text/Encoding.h"

namespace frame_test {
namespace {

using std::string;

string Entry(const string& variable, const string& menu) {
  return "<VARIABLE_NAV VAR_REF='" + variable + "' PARDIS_REF='" + menu + "Page'/>";
}

string MenuRef(const string& menu) { return "<MENU MENU_REF='" + menu + "' PARDIS_REF='" + menu + "Page'/>"; }

string Menu(const string& id, const string& entries) {
  return "<MENU_DEC MENU_ID='" + id + "'>" + entries + "</MENU_DEC>";
}

string Page(const string& menu, const std::vector<string>& variables, const Features& targets = {},
            const string& attributes = "") {
  string page =
      "<PARDIS_DEC PARDIS_ID='" + menu + "Page' xsi:type='vtl:custompardisdecType' " + attributes + ">";
  for (const string& id : variables) page += "<VARIABLE_PARDIS VAR_REF='" + id + "'/>";
  for (const auto& [target, to] : targets)
    page += "<HOR_NAV TARGET='" + target + "' PARDIS_REF='" + to + "Page'/>";
  return page + "</PARDIS_DEC>";
}

string Module(const string& id, const string& integration, const string& navigation, const string& pages,
              const Features& features = {}) {
  string module = "<MODULE_DEC MOD_ID='" + id + "' MOD_INTEGRATION='" + integration + "'><FEATURES>";
  for (const auto& [name, value] : features) module += "<FEATURE NAME='" + name + "' VALUE='" + value + "'/>";
  return module + "</FEATURES><NAVIGATION_AREA>" + navigation + "</NAVIGATION_AREA><PARDIS_AREA>" + pages +
         "</PARDIS_AREA></MODULE_DEC>";
}

string ExternModule(const string& id, const string& progId, const string& initString) {
  return "<MODULE_DEC MOD_ID='" + id + "' MOD_INTEGRATION='MENU' MOD_INITSTRING='" + initString +
         "'><LINK2MODULE FREF='ZOLMARETSim." + progId + "'/></MODULE_DEC>";
}

string Function(int id, const char* online, const std::vector<string>& modules) {
  string function = "<FUNCTION_ID ID='" + std::to_string(id) + "' IS_ONLINE='" + online + "'>";
  for (const string& module : modules) function += "<MODULE MOD_REF='" + module + "'/>";
  return function + "</FUNCTION_ID>";
}

string MainModule(const Features& features, const string& navigation) {
  return Module(
      "Main", "TAB",
      MenuRef("Basic") + MenuRef("Setup") + MenuRef("About") + navigation +
          Menu("Basic", Entry("Level", "Basic") + Entry("Mode", "Basic") + Entry("Secret", "Basic") +
                            "<METHOD_NAV MET_REF='Run' PARDIS_REF='BasicPage'/>") +
          Menu("Setup", MenuRef("Output") + "<MODULE_NAV MOD_REF='Plot'/>") +
          Menu("Output", Entry("Damping", "Output") + Entry("Limit", "Limit")) +
          Menu("About", Entry("Tag", "About")),
      Page("Basic", {"Level", "Secret"}, {{"NEXT", "Output"}, {"LAST", "About"}, {"HOME", "Nowhere"}}) +
          Page("Setup", {"Mode"}) +
          Page("Output", {"Damping", "Level", "Limit"}, {{"PREVIOUS", "Basic"}}, "VALIDITY_ID='HasOutput'") +
          Page("Limit", {"Limit"}) + Page("About", {"Tag"}, {{"FIRST", "Basic"}, {"HOME", "Setup"}}),
      features);
}

string Variables() {
  string variables = test::Variable("Level", "DD_FLOAT", 32,
                                    "<GUI_FORMAT FORMAT_CONTROL='.2f'/><MODIFIER HANDLING='READONLY'/>") +
                     test::Variable("Mode", "DD_ENUM8", 8, "<ENUM_ITEM VALUE='0'/><ENUM_ITEM VALUE='1'/>") +
                     test::Variable("Secret", "DD_PASSWORD", 64) +
                     test::Variable("Tag", "DD_VISIBLE_STR", 64);
  variables +=
      "<VAR_DEC VAR_ID='Shape'><DATATYPE COND='2' SIZE_IN_BIT='8'>DD_ENUM8</DATATYPE>"
      "<ENUM_ITEM VALUE='1' DDSTRING='round'/><ENUM_ITEM VALUE='2' DDSTRING='flat'/></VAR_DEC>";
  for (const char* id : {"Damping", "Limit", "Count"}) variables += test::Variable(id, "DD_INT32");
  return variables + "<MET_DEC MET_ID='Run'/>";
}

string Language(const string& code, const string& prefix) {
  auto scope = [&](const string& id, const std::vector<string>& items, const string& more = "") {
    string text = "<SCOPE ID='" + id + "'>" + more;
    for (const string& item : items) text += test::Labelled(item, prefix + item);
    return text + "</SCOPE>";
  };
  const string enumerations = "<ID NAME='Mode'><LABEL>" + prefix + "Mode</LABEL><ENUM ID='0'>" + prefix +
                              "Off</ENUM><ENUM ID='1'>" + prefix +
                              "On</ENUM></ID><ID NAME='Shape'><LABEL>Shape</LABEL><LABEL DDSTRING='tank'>" +
                              prefix + "Tank</LABEL><ENUM ID='1'>Round</ENUM><ENUM ID='2'>Flat</ENUM></ID>";
  return "<LANG ID='" + code + "'><HELPFILE FREF='help_" + code + ".txt'/>" +
         scope("GLOBAL",
               {"Level", "Secret", "Tag", "Damping", "Limit", "Count", "Run", "Main", "Other", "Plot"},
               enumerations) +
         scope("Main", {"Basic", "Setup", "Output", "About", "More", "Inner", "BasicPage", "SetupPage",
                        "OutputPage", "LimitPage", "AboutPage"}) +
         scope("Other", {"Extra"}, test::Labelled("BasicPage", prefix + "OtherPage")) +
         scope("Wizard", {"StepPage"}) + scope("SDKSTDGUI", {"navBarCloseButton"}) + "</LANG>";
}

std::vector<HWND> Shown(HWND display, const wchar_t* className) {
  if (!display) return {};
  std::vector<HWND> windows = test::Descendants(display, className);
  std::erase_if(windows, [](HWND window) { return !IsWindowVisible(window); });
  return windows;
}

}  // namespace

FrameTest::FrameTest() {
  sdk->Set(L"Level", 4.2);
  sdk->Set(L"Level", sim::Fact::Unit, L"|en|m|de|Meter");
  sdk->Set(L"Mode", 1);
  sdk->Set(L"Secret", L"abc");
  sdk->Set(L"Damping", 5);
  sdk->Set(L"Limit", 90);
  sdk->Set(L"Count", 12);
  DescribeDevice();
}

void FrameTest::DescribeDevice(const Features& features, const string& navigation) {
  const std::vector<string> modules = {"Main", "Other", "Plot", "Log", "Plain", "Wizard"};
  Describe(
      Function(1, "TRUE", modules) + Function(4, "FALSE", modules) + Function(2, "TRUE", {"Plot"}) +
          MainModule(features, navigation) +
          Module("Other", "TAB",
                 "<MENU MENU_REF='Extra' PARDIS_REF='BasicPage'/>" + Menu("Extra", Entry("Count", "Basic")),
                 Page("Basic", {"Count"})) +
          Module("Wizard", "MENU", MenuRef("Step") + Menu("Step", Entry("Count", "Step")),
                 Page("Step", {"Count"})) +
          ExternModule("Plot", "ExternModule", "Answer=3") + ExternModule("Log", "ExternModule", "Answer=1") +
          ExternModule("Plain", "PlainModule", "Answer=2") + Variables(),
      Language("en", "") + Language("de", "de"));
  model.Reset();  // the frame makes its own
}

void FrameTest::Start(const std::wstring& initString, long functionId, long status) {
  frame.Start(initString, functionId, status);
  sdk->journal.TakeCalls();
}

std::vector<HWND> FrameTest::Inputs() const {
  std::vector<HWND> boxes = Shown(frame.Display(), L"Edit");
  std::erase_if(boxes, [](HWND box) { return ui::Style(box) & (ES_READONLY | WS_DISABLED); });
  return boxes;
}

string FrameTest::DisplayTexts() const {
  string texts = "|";
  for (const HWND window : Shown(frame.Display(), nullptr)) texts += text::ToUtf8(ui::Text(window)) + "|";
  return texts;
}

string FrameTest::Runs(const std::vector<string>& calls) {
  std::vector<string> runs;
  for (const string& call : calls) {
    const string operation = call.substr(0, call.find(' '));
    if (runs.empty() || runs.back() != operation) runs.push_back(operation);
  }
  string text;
  for (const string& run : runs) text += (text.empty() ? "" : " ") + run;
  return text;
}

void FrameTest::Inside(const string& call, std::function<void()> action) {
  sdk->journal.onCall = [this, call, action = std::move(action)](const sim::Call& made) {
    if (made.Text() != call) return S_OK;
    const auto once = action;
    sdk->journal.onCall = nullptr;
    once();
    return S_OK;
  };
}

}  // namespace frame_test
