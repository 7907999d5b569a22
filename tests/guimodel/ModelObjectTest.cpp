// The model as an object: its start, its paths, the help files and the SDK's init string.
#include <gmock/gmock.h>

#include <cstring>
#include <fstream>

#include "tests/common/Desktop.h"
#include "tests/common/Servers.h"
#include "tests/guimodel/ModelTest.h"

namespace guimodel_test {
namespace {

using testing::ElementsAre;
using ModelObject = ModelTest;

// The fixture creates the model, but nothing here calls Initialize. The language is then an empty
// string with S_OK, while the getters that draw on a description say S_FALSE.
TEST_F(ModelObject, AnswersBeforeItIsInitializedAndToNullArguments) {
  EXPECT_EQ(ASK(GetLanguage), "S_OK ''");
  EXPECT_EQ(ASK(GetSupportedLanguages), "S_FALSE -");
  EXPECT_EQ(ASK(GetLogo, LOGO_VENDOR), "S_FALSE -");
  EXPECT_EQ(ASK(GetMetaVarRef), "S_FALSE -");
  EXPECT_EQ(ASK(GetMenubarItems), "S_FALSE -");
  EXPECT_EQ(ASK(GetToolbarItems), "S_FALSE -");
  EXPECT_EQ(ASK(GetToolbarIconsList), "S_FALSE ''");
  EXPECT_EQ(ASK(GetItemInfo, nullptr, nullptr, nullptr), "S_FALSE - - - - 0");
  EXPECT_EQ(ASK(GetFunctionIdIsOnline, nullptr), "S_FALSE");
}

TEST_F(ModelObject, CanBeDrivenThroughDispatch) {
  EXPECT_EQ(test::InvokeByName(m_model.Get(), L"SetLanguage", {com::Variant(L"de")}), S_OK);
  EXPECT_EQ(ASK(GetLanguage), "S_OK 'de'");

  const auto errors = com::Query<ISupportErrorInfo>(m_model);
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(__uuidof(IGuiXmlModel)), S_OK);
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);
}

// A 32-bit script client may keep what it passes for outputs on any 4-byte boundary, where a VARIANT of our
// own would never lie. Through late binding they reach the model as they are.
TEST_F(ModelObject, WritesOutputsWhereverA32BitClientKeepsThem) {
  Load(
      R"(<METAINFORMATION><LANGUAGE_SUPPORT><LANGUAGE RFC1766ACR="de" LOCALLABEL="Deutsch"/></LANGUAGE_SUPPORT>
          <AUX_FILES><LOGO TYPE="VENDOR" HREF="a.png"/></AUX_FILES></METAINFORMATION>)");
  // Both outputs must lie 4 bytes past an 8-byte boundary. With a 24-byte VARIANT, the first is at
  // offset 4 and the second at 4 + 24 + 8 = 36, which is again 4 modulo 8, and it ends at 60 of
  // the 64 bytes. The zeros make each a VT_EMPTY variant before the call.
  alignas(8) std::byte outputs[2 * sizeof(VARIANT) + 16] = {};
  std::byte* const first = outputs + 4;
  std::byte* const second = first + sizeof(VARIANT) + 8;
  auto output = [](VARTYPE type, std::byte* place) {
    VARIANT reference{};
    reference.vt = VT_BYREF | type;
    reference.byref = place;
    return reference;
  };
  auto taken = [this](const std::byte* place) {
    // Copying the bytes avoids reading a VARIANT through a misaligned pointer, which C++ leaves
    // undefined.
    VARIANT value;
    std::memcpy(&value, place, sizeof(value));
    return Shorten(Describe(value));
  };

  EXPECT_EQ(test::InvokeByName(m_model.Get(), L"GetSupportedLanguages", {output(VT_VARIANT, first)}), S_OK);
  EXPECT_EQ(test::InvokeByName(m_model.Get(), L"GetLogo",
                               {com::Variant(static_cast<long>(LOGO_VENDOR)), output(VT_VARIANT, second)}),
            S_OK);
  EXPECT_EQ(taken(first), "['de' 'Deutsch']");
  EXPECT_EQ(taken(second), "('~/a.png')");
}

TEST_F(ModelObject, ReportsItsProgress) {
  test::TopWindow window;
  Write("device.xml", Description(""));
  EXPECT_EQ(Initialize(1, L"en", window.Handle()), S_OK);
  std::string received;
  for (const ui::Message& message : window.received) {
    received += std::to_string(message.id) + "," + std::to_string(message.wParam) + "," +
                std::to_string(message.lParam) + " ";
  }

  // Comparing one string checks the order and the number of the messages as well as their values:
  // one 1231, one 1234, then ten 1235.
  std::string expected = "1231,0,720896 1234,1,0 ";
  for (int step = 0; step < 10; ++step) expected += "1235,0,0 ";
  EXPECT_EQ(received, expected);
}

TEST_F(ModelObject, OnlyFileReferencesGetTheMissingSeparator) {
  Write("device.xml", Description("<TOOLBAR TOOLBAR_IMAGELIST='bar.bmp'/>"));
  // The fixture's directory ends in a separator and parent_path() drops it. The two file names
  // bring their own, so they are found, and the picture can only shorten to "~/bar.bmp" if a
  // backslash was put before it.
  const std::filesystem::path bare = m_directory.parent_path();
  EXPECT_EQ(ASK(Initialize, bare.native(), L"\\device.xml", L"\\texts.xml", L"en", 1, 0), "S_OK");
  EXPECT_EQ(ASK(GetToolbarIconsList), "S_OK '~/bar.bmp'");
  // With forward slashes the added separator is a forward slash too. Shorten looks for the native
  // spelling, so this answer keeps its full path.
  EXPECT_EQ(ASK(Initialize, bare.generic_wstring(), L"/device.xml", L"/texts.xml", L"en", 1, 0), "S_OK");
  EXPECT_EQ(ASK(GetToolbarIconsList), "S_OK '" + bare.generic_string() + "/bar.bmp'");
  // Here neither side has a separator. The names of the two XML files are joined as they are, so
  // the description is not found.
  EXPECT_EQ(ASK(Initialize, bare.native(), L"device.xml", L"texts.xml", L"en", 1, 0), "S_FALSE");
}

class FileReferences : public ModelTest {
 protected:
  // Every file that the model names, for a description that gives them all as `file`, read from the device
  // directory written as `directory`.
  std::vector<std::string> Answers(const std::string& file, const std::wstring& directory = L"");
};

std::vector<std::string> FileReferences::Answers(const std::string& file, const std::wstring& directory) {
  auto naming = [&](std::string text) {
    // Each pass replaces one "@" and searches again from the start, so `file` must not contain "@"
    // or the loop would never end. It also lands in single-quoted attributes and must not hold an
    // apostrophe.
    for (size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, file);
    return text;
  };
  Write("device.xml",
        Description(naming(
            "<FUNCTION_ID ID='1'><MODULE MOD_REF='Main'/></FUNCTION_ID>"
            "<MODULE_DEC MOD_ID='Main' MOD_ICON='@'><NAVIGATION_AREA NAVIGATION_AREA_IMAGELIST='@'/>"
            "<LINK2MODULE FREF='@'/></MODULE_DEC>"
            "<METAINFORMATION><AUX_FILES><LOGO TYPE='VENDOR' HREF='@'/></AUX_FILES></METAINFORMATION>"
            "<IMAGE_DEC IMAGE_ID='i'><REGULAR IREF='@'/></IMAGE_DEC><TOOLBAR TOOLBAR_IMAGELIST='@'/>")));
  Write(
      "texts.xml",
      LocalizedFile(naming("<LANG ID='en'><HELPFILE FREF='@'/><UIHELPFILE FREF='@' ANCHORS='NO'/></LANG>")));
  if (directory.empty()) {
    EXPECT_EQ(Initialize(), S_OK);
  } else {
    EXPECT_EQ(ASK(Initialize, directory, L"device.xml", L"texts.xml", L"en", 1, 0), "S_OK");
  }
  // This must follow Initialize, which may have replaced the model. The braces below evaluate
  // their calls from left to right, and that order matters: GetSDKInitHelp answers according to
  // the help file looked up just before it, the kHELPDTM one.
  m_model->SetSDKInitialization(com::Bstr(L"|HelpApplication=hh.exe|"));
  return {ASK(GetModuleIcon, L"Main"), ASK(GetModuleTreeIconList, L"Main"),
          ASK(GetModuleInfo, L"Main"), ASK(GetExternModulePath, L"Main"),
          ASK(GetLogo, LOGO_VENDOR),   ASK(GetParameterRef, L"i", PAR_IMAGE),
          ASK(GetToolbarIconsList),    ASK(GetHelpFilePath, kHELPDTM),
          ASK(GetSDKInitHelp),         ASK(GetHelpFilePath, kHELPUI)};
}

// The shell opens a help file by starting whatever it is, so one outside the directory is taken for a missing
// file; so are pictures and modules from there.
TEST_F(FileReferences, NoFileOutsideTheDirectoryIsNamed) {
  // These files really exist, so a refusal below is due to where they lie. The name "device-twin"
  // begins like "device", which catches a check that compares the paths as bare text prefixes.
  Write("../outside.pdf", "%");
  Write("../device-twin/twin.pdf", "%");
  const std::string outside = (m_root.Path() / "outside.pdf").string();
  const std::string drive = outside.substr(0, 2);
  // Read alone, these name a file of the directory; joined to it, a file that this one puts where the join
  // leads, since the platform collapses the doubled separator and stops ".." at the drive.
  const std::string own = m_directory.parent_path().string().substr(3);
  // A reference that starts with a backslash but has no drive is resolved on the current drive,
  // which therefore has to be the one of the temporary directory.
  const test::CurrentDirectory onTheDrive(m_root.Path());
  // With a root of C:\t, `own` is "t\device". Read alone, "\..\t\device\twin.pdf" means
  // C:\t\device\twin.pdf, inside the directory. Joined, it is C:\t\device\\..\t\device\twin.pdf,
  // which leads to C:\t\t\device\twin.pdf, the file written here.
  Write("../" + own + "/twin.pdf", "%");
  const std::vector<std::string> references = {
      R"(\..\)" + own + R"(\twin.pdf)",
      drive + R"(\..\..\)" + own + R"(\twin.pdf)",
      "/../" + own + "/twin.pdf",
      R"(..\outside.pdf)",
      "../outside.pdf",
      R"(sub/..\../outside.pdf)",
      outside,
      drive + R"(..\outside.pdf)",
      outside.substr(2),
      R"(\\localhost\)" + drive.substr(0, 1) + "$" + outside.substr(2),
      R"(\\?\)" + outside,
      R"(\\.\)" + outside,
      R"(..\device-twin\twin.pdf)",
      "file:///" + outside};
  for (const std::string& file : references) {
    // A refused file does not make every call fail: the module's info, the logo and both help
    // paths still say S_OK, with empty strings.
    EXPECT_THAT(Answers(file),
                ElementsAre("S_FALSE null", "S_FALSE -", "S_OK '' '' '' ''", "S_FALSE -", "S_OK ('')",
                            "S_OK ''", "S_FALSE ''", "S_OK '' 0", "S_OK '' ''", "S_OK '' 0"))
        << file;
  }

  // The platform hands a directory in this form to the file system as it stands, so it cannot be judged.
  const std::wstring verbatim = L"\\\\?\\" + m_directory.native();
  for (const std::string file :
       {R"(..\outside.pdf)", R"(sub\..\..\outside.pdf)", R"(sub/.. /../outside.pdf)"}) {
    EXPECT_THAT(Answers(file, verbatim),
                ElementsAre("S_FALSE null", "S_FALSE -", "S_OK '' '' '' ''", "S_FALSE -", "S_OK ('')",
                            "S_OK ''", "S_FALSE ''", "S_OK '' 0", "S_OK '' ''", "S_OK '' 0"))
        << file;
  }
  // The same directory form works for a plain name, so the refusals above come from the
  // references. Shorten leaves the prefix standing in front of "~/". The loop below needs this
  // file too.
  Write("inside.pdf", "%");
  EXPECT_EQ(Answers("inside.pdf", verbatim).at(7), R"(S_OK '\\?\~/inside.pdf' 1)");

  // A file inside is named as the description has it.
  for (const std::string file : {R"(sub/..\inside.pdf)", R"(..\DEVICE\inside.pdf)"}) {
    // The second reference leaves the directory and comes back in capitals, which Windows treats
    // as the same name. The answers keep the ".." as written instead of the resolved path.
    const std::string named = "'~/" + file + "'";
    EXPECT_THAT(Answers(file),
                ElementsAre("S_OK " + named, "S_OK " + named, "S_OK '' " + named + " " + named + " ''",
                            "S_OK " + named, "S_OK (" + named + ")", "S_OK " + named, "S_OK " + named,
                            "S_OK " + named + " 1", "S_OK 'hh.exe' ''", "S_OK " + named + " 0"));
  }
}

TEST_F(ModelObject, KeepsTheInitString) {
  EXPECT_EQ(ASK(ParseInitString, L"A"), "S_FALSE -");
  // A doubled bar inside a value stands for one bar, so A is "x|y" and the next single bar ends
  // it. B is present but empty, and is answered like a key that is absent.
  EXPECT_EQ(ASK(SetSDKInitialization, L"|A=x||y|B=|"), "S_OK");
  EXPECT_EQ(ASK(GetSDKInitialization), "S_OK '|A=x||y|B=|'");
  EXPECT_EQ(ASK(ParseInitString, L"A"), "S_OK 'x|y'");
  EXPECT_EQ(ASK(ParseInitString, L"B"), "S_FALSE -");
}

class HelpFiles : public ModelTest {
 protected:
  HelpFiles() {
    // Of the help files named below this is the one that exists; its content plays no part, so it
    // may be empty.
    Write("device.chm", "");
    Load("", R"(
      <LANG ID="en">
        <HELPFILE FREF="old.chm" ANCHORS="EQTOHELPTOPIC"/><HELPFILE FREF="device.chm" ANCHORS="other"/>
        <UIHELPFILE FREF="missing.chm"/>
      </LANG>
      <LANG ID="de"><HELPFILE FREF="german.chm" ANCHORS="NO"/></LANG>)");
    // Load creates a new model, so a string set before it would be lost.
    m_model->SetSDKInitialization(com::Bstr(L"|HelpApplication=hh.exe|HelpParameter=[HELPTOPIC]|"));
  }

  ~HelpFiles() override {
    // The defaults lie beside the server's DLL, not in the temporary directory. Left behind, they
    // would stand in for missing help files in later tests.
    for (const auto& file : m_defaults) std::filesystem::remove(file);
  }

  std::string AddDefault(const std::string& language) {
    wchar_t library[MAX_PATH];
    // GetModuleHandleW finds only a module that is already loaded, which holds because the fixture
    // has created the model by then.
    GetModuleFileNameW(GetModuleHandleW(L"ZOLMARETGuiXmlReader.dll"), library, MAX_PATH);
    m_defaults.push_back(
        std::filesystem::path(library).replace_filename("default_device_help_" + language + ".pdf"));
    std::ofstream(m_defaults.back()).put('%');
    return m_defaults.back().string();
  }

  std::vector<std::filesystem::path> m_defaults;
};

// The model remembers the outcome of the last lookup. A missing file blanks the viewer and its
// parameter, and the next file that exists brings them back, so the order of these calls is the
// test.
TEST_F(HelpFiles, TheSdksViewerIsOnlyForAFileThatExists) {
  EXPECT_EQ(ASK(GetSDKInitHelp), "S_OK 'hh.exe' '[HELPTOPIC]'");
  EXPECT_EQ(ASK(GetHelpFilePath, kHELPUI), "S_OK '' 0");
  EXPECT_EQ(ASK(GetSDKInitHelp), "S_OK '' ''");
  EXPECT_EQ(ASK(GetHelpFilePath, kHELPDTM), "S_OK '~/device.chm' 2");
  EXPECT_EQ(ASK(GetSDKInitHelp), "S_OK 'hh.exe' '[HELPTOPIC]'");
}

TEST_F(HelpFiles, ADefaultStandsInByLanguageAndThenInEnglish) {
  const std::string english = AddDefault("en"), russian = AddDefault("ru");
  m_model->SetLanguage(com::Bstr(L"ru"));
  EXPECT_EQ(ASK(GetHelpFilePath, kHELPUI), "S_OK '" + russian + "' 0");
  // German has texts but no UIHELPFILE, and no German default was added, so the English one is
  // taken. Russian has no texts at all and still gets its own default.
  m_model->SetLanguage(com::Bstr(L"de"));
  EXPECT_EQ(ASK(GetHelpFilePath, kHELPUI), "S_OK '" + english + "' 0");
  // Kind 2 is answered with S_FALSE, yet the default's path is filled in.
  EXPECT_EQ(ASK(GetHelpFilePath, 2), "S_FALSE '" + english + "' 0");
}

}  // namespace
}  // namespace guimodel_test
