// Which texts of the localized file reach which items, at the start and when the language changes.
#include <functional>

#include "tests/guimodel/ModelTest.h"

namespace guimodel_test {
namespace {

class LocalizedTexts : public ModelTest {
 protected:
  std::string Gui(const wchar_t* id) { return ASK(GetGuiLabel, id); }
};

TEST_F(LocalizedTexts, TheUserInterfaceHasItsOwnWordsWithoutAFile) {
  const std::pair<const wchar_t*, const char*> builtIn[] = {
      {L"naviColumnHeadLabel", "Label"},
      {L"naviColumnHeadValue", "Value"},
      {L"naviColumnHeadUnit", "Unit"},
      {L"toolInfoRanges", "Ranges:"},
      {L"toolInfoRange", "Range:"},
      {L"toolInfoRangeTo", "up to "},
      {L"toolInfoRangeRest", " characters allowed"},
      {L"toolInfoPressEnter", "Press Enter to confirm"},
      {L"toolInfoOutOfRange", "Out of range."},
      {L"toolInfoInvalidCharacter", "Invalid character"},
      {L"toolInfoCharactersAllowed", "0..9, A..Z are allowed"},
      {L"toolInfoAscii8BitAllowed", "Only ISO Latin-1 characters are allowed."},
      {L"toolInfoDateFormat", "Format: DD.MM.YYYY (Year 1900 .. 2155)"},
      {L"toolInfoStateErrorText", "Error: "},
      {L"toolInfoStateErrorCode", "Error code: "},
      {L"toolBarToggleTree", "toggle the tree window"},
      {L"toolBarToggleHeader", "toggle the header window"},
      {L"toolBarTogglePictures", "toggle pictures in display"},
      {L"toolBarDtmHelp", "start DTM help"},
      {L"toolBarUIHelp", "start user interface help"},
      {L"navBarGoHome", "Go home"},
      {L"navBarGoStart", "goto start"},
      {L"navBarGoBack", "one step back"},
      {L"navBarGoForward", "one step forward"},
      {L"navBarGoLast", "goto last step"},
      {L"navBarCloseButton", "Close"},
  };
  std::filesystem::remove(m_directory / "texts.xml");
  Write("device.xml", Description(""));
  EXPECT_EQ(Initialize(), S_FALSE);
  for (const auto& [id, text] : builtIn) EXPECT_EQ(Gui(id), "S_OK '" + std::string(text) + "'");
}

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

TEST_F(LocalizedTexts, ElementsOfAnotherNamespaceAreLetBeWithAllTheyHold) {
  Write("vortilloc.xsd", test::ReadFile(test::SourcePath("guimodel/schemas/vortilloc.xsd")));
  Write("device.xml", Description("<VAR_DEC VAR_ID='v'/><VAR_DEC VAR_ID='w'/>"));
  // The file's own namespace is that of its root: our form has none, the older one has one.
  const std::function<std::string(const std::string&)> forms[] = {
      [](const std::string& languages) {
        return Description("<LANGUAGE_SUPPORT xmlns:x='urn:other'>" + languages + "</LANGUAGE_SUPPORT>");
      },
      [](const std::string& languages) {
        return "<LANGUAGE_SUPPORT xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' "
               "xsi:noNamespaceSchemaLocation='vortilloc.xsd' xmlns:x='urn:other'>" +
               languages + "</LANGUAGE_SUPPORT>";
      }};
  const std::string right = Labelled("v", "Right");
  const std::string cases[] = {
      English("GLOBAL", "<ID NAME='v'><LABEL>Right</LABEL><x:LABEL>Wrong</x:LABEL></ID>"),
      English("GLOBAL", "<ID NAME='v'><LABEL>Right</LABEL><x:note><LABEL>Wrong</LABEL></x:note></ID>"),
      English("GLOBAL", "<ID NAME='v'><x:ID NAME='w'/><LABEL>Right</LABEL></ID>"),
      English("GLOBAL", "<x:SCOPE ID='GLOBAL'/>" + right),
      "<LANG ID='en'><x:LANG ID='en'/><SCOPE ID='GLOBAL'>" + right + "</SCOPE></LANG>",
      English("GLOBAL", right) + "<x:LANG ID='en'><SCOPE ID='GLOBAL'>" + Labelled("v", "Wrong") +
          Labelled("w", "Wrong") + "</SCOPE></x:LANG>",
  };
  for (const auto& form : forms) {
    for (const std::string& languages : cases) {
      SCOPED_TRACE(form(languages));
      Write("texts.xml", form(languages));
      ASSERT_EQ(Initialize(), S_OK);
      EXPECT_EQ(ASK(GetParameterInfo, L"v", L"", L"", PAR_VARIABLE) +
                    ASK(GetParameterInfo, L"w", L"", L"", PAR_VARIABLE),
                "S_OK '' 'Right' 0 '' '' ''S_OK '' '' 0 '' '' ''");
    }
  }
}

TEST_F(LocalizedTexts, TheLayoutOfTheFileNeverEndsUpInAText) {
  const std::pair<const char*, const char*> cases[] = {
      {" a &amp; <![CDATA[<b>]]> ", " a & <b> "},
      {" characters allowed", " characters allowed"},
      {"Level\n    ", "Level"},
      {"\n    Level", "Level"},
      {"\n\t  Level  \n  ", "Level"},
      {"\r\n    Level\r\n    of the tank\r\n  ", "Level\nof the tank"},
      {"  Level \n", "  Level"},
      {"\n        two\n        lines\n      ", "two\nlines"},
      {"one\n\n    paragraph  \n\n", "one\n\nparagraph"},
      {"\n   \n", ""},
  };
  std::string variables, ids;
  for (size_t i = 0; i < std::size(cases); ++i) {
    variables += "<VAR_DEC VAR_ID='" + std::to_string(i) + "'/>";
    ids += "<ID NAME='" + std::to_string(i) + "'><LABEL>" + cases[i].first + "</LABEL><TOOLTIP>" +
           cases[i].first + "</TOOLTIP></ID>";
  }
  Load(variables, English("GLOBAL", ids) + English("SDKSTDGUI", ids));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::wstring id = std::to_wstring(i);
    const std::string text = "'" + std::string(cases[i].second) + "'";
    EXPECT_EQ(Gui(id.c_str()), "S_OK " + text) << cases[i].first;
    EXPECT_EQ(ASK(GetParameterInfo, id, L"", L"", PAR_VARIABLE), "S_OK '' " + text + " 0 " + text + " '' ''")
        << cases[i].first;
  }
}

}  // namespace
}  // namespace guimodel_test
