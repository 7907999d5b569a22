// Which texts of the localized file reach which items, at the start and when the language changes.
#include "tests/guimodel/ModelTest.h"

namespace guimodel_test {
namespace {

class LocalizedTexts : public ModelTest {
 protected:
  std::string Gui(const wchar_t* id) { return ASK(GetGuiLabel, id); }
};

TEST_F(LocalizedTexts, TheDefaultLanguageFillsInAndAChangeKeepsWhatItDoesNotReplace) {
  Load("", "<LANG ID='xx' DEFAULT='1'><SCOPE ID='SDKSTDGUI'>" + Labelled("a", "default") +
               Labelled("b", "default") + "</SCOPE></LANG>" +
               English("SDKSTDGUI", Labelled("a", "English") + Labelled("navBarGoHome", "Home")) +
               "<LANG ID='ru'><SCOPE ID='SDKSTDGUI'>" + Labelled("b", "Уровень") + "</SCOPE></LANG>");
  EXPECT_EQ(Gui(L"a"), "S_OK 'English'");
  EXPECT_EQ(Gui(L"b"), "S_OK 'default'");
  EXPECT_EQ(Gui(L"c"), "S_FALSE -");
  EXPECT_EQ(Gui(L"toolInfoRangeTo"), "S_OK 'up to '");

  EXPECT_EQ(ASK(OnLanguageIDChange, L"ru", 0), "S_OK");
  EXPECT_EQ(ASK(GetLanguage), "S_OK 'ru'");
  EXPECT_EQ(Gui(L"a"), "S_OK 'default'");
  EXPECT_EQ(Gui(L"b"), "S_OK 'Уровень'");
  EXPECT_EQ(Gui(L"navBarGoHome"), "S_OK 'Home'");
}

TEST_F(LocalizedTexts, AFailedChangeIsShownAndAnUnchangedLanguageReadsNothing) {
  Load("");
  std::filesystem::remove(m_directory / "texts.xml");
  EXPECT_EQ(ASK(SetLanguage, L"de"), "S_OK");
  EXPECT_EQ(ASK(OnLanguageIDChange, L"de", 0), "S_OK");
  EXPECT_EQ(TakeBoxes(), "");

  EXPECT_EQ(ASK(OnLanguageIDChange, L"ru", 0), "S_FALSE");
  EXPECT_EQ(TakeBoxes(), "[Open failed!: ~/device.xml]");
  EXPECT_EQ(ASK(GetLanguage), "S_OK 'ru'");
}

TEST_F(LocalizedTexts, AScopeThatDoesNotKnowAnIdPassesItToAllOthers) {
  std::string description = "<FUNCTION_ID ID='1'><MODULE MOD_REF='A'/><MODULE MOD_REF='B'/></FUNCTION_ID>";
  for (const std::string module : {"A", "B"}) {
    description += "<MODULE_DEC MOD_ID='" + module +
                   "'><PARDIS_AREA><PARDIS_DEC PARDIS_ID='own' xsi:type='vtl:other'/>"
                   "<PARDIS_DEC PARDIS_ID='shared' xsi:type='vtl:other'/></PARDIS_AREA></MODULE_DEC>";
  }
  Load(description, "<LANG ID='en'><SCOPE ID='GLOBAL'>" + Labelled("shared", "Both") +
                        "</SCOPE><SCOPE ID='Unknown'>" + Labelled("shared", "skipped") +
                        "</SCOPE><SCOPE ID='A'>" + Labelled("own", "Own") + Labelled("B", "Module") +
                        Labelled("nowhere", "lost") + "</SCOPE></LANG>");
  EXPECT_EQ(ASK(GetDisplayInfo, L"A", L"shared"), "S_OK 'Both' 2 ''");
  EXPECT_EQ(ASK(GetDisplayInfo, L"B", L"shared"), "S_OK 'Both' 2 ''");
  EXPECT_EQ(ASK(GetDisplayInfo, L"A", L"own"), "S_OK 'Own' 2 ''");
  EXPECT_EQ(ASK(GetDisplayInfo, L"B", L"own"), "S_OK '' 2 ''");
  EXPECT_EQ(ASK(GetModuleInfo, L"B"), "S_OK 'Module' '' '' ''");
  EXPECT_EQ(Gui(L"nowhere"), "S_FALSE -");
}

TEST_F(LocalizedTexts, IndentationNeverEndsUpInALabel) {
  Load("", English("SDKSTDGUI", R"(
    <ID NAME="inline">
      <LABEL> a &amp; <![CDATA[<b>]]> </LABEL>
    </ID>
    <ID NAME="block">
      <LABEL>
        two
        lines
      </LABEL>
    </ID>)"));
  EXPECT_EQ(Gui(L"inline"), "S_OK ' a & <b> '");
  EXPECT_EQ(Gui(L"block"), "S_OK 'two\nlines'");
}

}  // namespace
}  // namespace guimodel_test
