// Broken and hostile files end in a result and a message, never in a crash, a hang or a leak of other files.
#include <gmock/gmock.h>

#include <new>
#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "guimodel/localized/LocalizedReader.h"
#include "support/Logger.h"
#include "tests/guimodel/ModelTest.h"

namespace guimodel_test {
namespace {

using testing::HasSubstr;

constexpr char kFatalBox[] = "[XML Reader: FATAL ERROR found parsing VORTIL XML file!]";

std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  while (times-- > 0) repeated += text;
  return repeated;
}

// "e9" stands for a thousand million times `seed`. `mark` is "&" for general and "%" for parameter entities.
std::string EntityBomb(const std::string& seed, const std::string& mark = "&") {
  const std::string declare = mark == "%" ? "<!ENTITY % e" : "<!ENTITY e";
  std::string entities = declare + "0 '" + seed + "'>";
  for (int level = 1; level <= 9; ++level) {
    entities += declare + std::to_string(level) + " '" +
                Repeat(mark + "e" + std::to_string(level - 1) + ";", 10) + "'>";
  }
  return entities;
}

std::string WithSubset(const std::string& declarations, const std::string& content) {
  return "<!DOCTYPE ANYTHING [" + declarations + "]>" + Description(content);
}

std::string WithSchemaAt(const std::string& location) {
  std::string file = Description("");
  return file.replace(file.find("any.xsd"), std::string("any.xsd").size(), location);
}

class BadInput : public ModelTest {
 protected:
  // A bad description is shown to the user; a bad localized file only fails.
  void ExpectRefusedAsEitherFile(const std::string& file) {
    SCOPED_TRACE(file.substr(0, 200));
    Write("device.xml", file);
    Write("texts.xml", LocalizedFile(""));
    EXPECT_EQ(Initialize(), S_FALSE);
    EXPECT_EQ(TakeBoxes(), kFatalBox);
    ExpectClosed("device.xml");

    Write("device.xml", Description(""));
    Write("texts.xml", file);
    EXPECT_EQ(Initialize(), S_FALSE);
    EXPECT_EQ(TakeBoxes(), "");
    ExpectClosed("texts.xml");
  }

  // A reader that outlived its failed read would still hold the file.
  void ExpectClosed(const char* name) { EXPECT_TRUE(DeleteFileW((m_directory / name).c_str())) << name; }

  void ExpectReadAsEitherFile(const std::string& file) {
    Write("device.xml", file);
    Write("texts.xml", file);
    EXPECT_EQ(Initialize(), S_OK) << file;
  }

  void WriteForOurSchema(const std::string& content) {
    Write("vortil.xsd", test::ReadFile(test::SourcePath("guimodel/schemas/vortil.xsd")));
    Write("device.xml",
          R"(<VORTIL xmlns="urn:zolmaret:vortil" xsi:schemaLocation="urn:zolmaret:vortil vortil.xsd"
                                   xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)" +
              content + "</VORTIL>");
  }

  std::string LogOfFailedInitialize() {
    const std::filesystem::path file = m_root.Path() / "gui.log";
    Logger::m_bActiveLog = 1;
    Logger::initLog(file.string().c_str());
    {
      const Logger closer(L"", 0, 1);
      EXPECT_EQ(Initialize(), S_FALSE);
    }
    Logger::m_bActiveLog = 0;
    return Shorten(test::ReadFile(file));
  }

  // The same local file, but reached over the network.
  std::string ThroughShare(const std::string& name) const {
    const std::string path = (m_root.Path() / name).string();
    return R"(\\localhost\)" + path.substr(0, 1) + "$" + path.substr(2);
  }
};

TEST_F(BadInput, FilesThatAreNotWellFormed) {
  const std::string whole = Description("<VAR_DEC VAR_ID='v'/>");
  ExpectRefusedAsEitherFile("");
  ExpectRefusedAsEitherFile(whole.substr(0, whole.size() - 15));
  ExpectRefusedAsEitherFile(Description("F\xFCllstand"));
  ExpectRefusedAsEitherFile("<?xml version='1.0' encoding='no-such'?>" + whole);
  ExpectRefusedAsEitherFile(std::string("\xFF\xFE\0\0\x01\x02", 6));

  // The box says neither where nor what, so the log does.
  Write("device.xml", Description("<VAR_DEC VAR_ID='v'>"));
  Write("texts.xml", LocalizedFile(""));
  EXPECT_THAT(LogOfFailedInitialize(), HasSubstr(" XMLERROR:  2(99) : expected end of tag 'VAR_DEC'"));
  EXPECT_EQ(TakeBoxes(), kFatalBox);
}

TEST_F(BadInput, MissingFiles) {
  EXPECT_EQ(Initialize(), S_FALSE);
  EXPECT_EQ(TakeBoxes(), kFatalBox);

  Write("device.xml", Description(MainModule("")));
  std::filesystem::remove(m_directory / "texts.xml");
  EXPECT_EQ(Initialize(), S_FALSE);
  EXPECT_EQ(TakeBoxes(), "");
  EXPECT_EQ(ASK(GetModuleInfo, L"Main"), "S_OK '' '' '' ''");
  EXPECT_EQ(ASK(GetGuiLabel, L"navBarCloseButton"), "S_OK 'Close'");
}

TEST_F(BadInput, ADescriptionThatBreaksItsSchemaLeavesTheModelEmpty) {
  // The parser quotes the value in its message, which must not be taken for a format.
  WriteForOurSchema(MainModule("<HEADER_REF ONLINE='%s%s%n%s'/>"));
  const std::string log = LogOfFailedInitialize();
  EXPECT_EQ(TakeBoxes(), "");
  EXPECT_EQ(ASK(GetModuleInfo, L"Main"), "S_FALSE - - - -");
  EXPECT_EQ(ASK(GetGuiLabel, L"navBarCloseButton"), "S_FALSE -");
  for (const char* part : {" XMLERROR:  2(", "%s%s%n%s", " error(s) found while parsing file:"}) {
    EXPECT_THAT(log, HasSubstr(part));
  }
}

TEST_F(BadInput, AnInvalidLocalizedFileFailsButKeepsItsTexts) {
  Write("device.xml", Description(""));
  Write("texts.xml", "<NO_SCHEMA>" + English("SDKSTDGUI", Labelled("a", "Kept")) + "</NO_SCHEMA>");
  const std::string log = LogOfFailedInitialize();
  EXPECT_THAT(log, HasSubstr("XMLError at file (~/texts.xml) line,col (1, "));
  EXPECT_THAT(log, HasSubstr("CDDParserXML: ParseLocFile() failed!"));
  EXPECT_EQ(ASK(GetGuiLabel, L"a"), "S_OK 'Kept'");
}

TEST_F(BadInput, PopupsNestedThousandsDeepAreRead) {
  constexpr int kDepth = 20'000;
  WriteForOurSchema("<MENUBAR>" + Repeat("<MENUBAR_POPUP>", kDepth) + Repeat("</MENUBAR_POPUP>", kDepth) +
                    "</MENUBAR>");
  ASSERT_EQ(Initialize(), S_OK);
  const std::string rows = Repeat("; '' 0 0 '' '' ''", kDepth) + Repeat("; '' 1 0 '' '' ''", kDepth);
  EXPECT_TRUE(ASK(GetMenubarItems) == "S_OK [" + rows.substr(2) + "]");
}

TEST_F(BadInput, EntitiesThatExplode) {
  ExpectRefusedAsEitherFile(WithSubset(EntityBomb("ha"), "&e9;"));
  // Few expansions, each of them large.
  ExpectRefusedAsEitherFile(
      WithSubset("<!ENTITY big '" + std::string(1 << 20, 'x') + "'>", Repeat("&big;", 20'000)));
  // Inside a DTD the library counts nothing.
  ExpectRefusedAsEitherFile(WithSubset(EntityBomb("") + "<!ATTLIST ANYTHING a CDATA '&e9;'>", ""));
  Write("bomb.ent", EntityBomb("0123456789", "%"));
  ExpectRefusedAsEitherFile(WithSubset("<!ENTITY % bomb SYSTEM 'bomb.ent'>%bomb;", ""));
}

TEST_F(BadInput, EntitiesFromInsideTheDirectoryAreRead) {
  Write("parts/more types.ent", "<DATATYPE>&type;</DATATYPE>");
  Write("parts/texts.ent", Labelled("a", "&word;"));
  Write("device.xml", WithSubset("<!ENTITY type 'DD_DATE'><!ENTITY part SYSTEM 'parts/more%20types.ent'>",
                                 "<VAR_DEC VAR_ID='v'>&part;</VAR_DEC>"));
  Write("texts.xml", WithSubset("<!ENTITY word 'Level'><!ENTITY part SYSTEM '../DEVICE/parts/texts.ent'>",
                                English("SDKSTDGUI", "&part;")));
  EXPECT_EQ(Initialize(), S_OK);
  EXPECT_EQ(ASK(GetParameterType, L"v", PAR_VARIABLE), "S_OK 20 1");
  EXPECT_EQ(ASK(GetGuiLabel, L"a"), "S_OK 'Level'");
}

TEST_F(BadInput, EntitiesFromElsewhereAreRefused) {
  Write("../secret.txt", "secret");
  Write("../device-twin/secret.txt", "secret");
  const std::string absolute = (m_root.Path() / "secret.txt").generic_string();
  for (const std::string& reference : std::vector<std::string>{
           "../secret.txt", "parts/../../secret.txt", "../device-twin/secret.txt", "..¥secret.txt", absolute,
           "file:///" + absolute, "http://localhost:9/secret.txt", ThroughShare("secret.txt")}) {
    ExpectRefusedAsEitherFile(WithSubset("<!ENTITY leak SYSTEM '" + reference + "'>", "&leak;"));
  }

  // Being the DTD does not make a file fit to be an entity.
  Write("../outside.dtd", "<!-- secret -->");
  ExpectRefusedAsEitherFile(
      "<!DOCTYPE ANYTHING SYSTEM '../outside.dtd' [<!ENTITY leak SYSTEM '../outside.dtd'>]>" +
      Description("&leak;"));
}

TEST_F(BadInput, SchemasAndDtdsMayBeAnywhereButOnTheNetwork) {
  std::filesystem::rename(m_directory / "any.xsd", m_root.Path() / "moved.xsd");
  const std::string absolute = (m_root.Path() / "moved.xsd").generic_string();
  for (const std::string& location : {std::string("../moved.xsd"), absolute, "file:///" + absolute}) {
    ExpectReadAsEitherFile(WithSchemaAt(location));
  }
  Write("../root.dtd", "<!ELEMENT ROOT EMPTY>");
  ExpectReadAsEitherFile("<!DOCTYPE ROOT SYSTEM '../root.dtd'><ROOT/>");

  std::filesystem::copy(m_root.Path() / "moved.xsd", m_directory / "any.xsd");
  for (const std::string& location : {std::string("http://localhost:9/moved.xsd"), ThroughShare("moved.xsd"),
                                      std::string("file://server/share/moved.xsd")}) {
    ExpectRefusedAsEitherFile(WithSchemaAt(location));
    ExpectRefusedAsEitherFile("<!DOCTYPE ROOT SYSTEM '" + location + "'><ROOT/>");
    Write("includes.xsd",
          "<schema xmlns='http://www.w3.org/2001/XMLSchema' targetNamespace='urn:any'><include "
          "schemaLocation='" +
              location + "'/><element name='ANYTHING'/></schema>");
    ExpectRefusedAsEitherFile(WithSchemaAt("includes.xsd"));
  }
}

// The library's own memory, which runs out once when told to.
class FailingMemory : public xercesc::MemoryManager {
 public:
  void FailNext() { m_fail = true; }
  bool Failed() const { return !m_fail && m_armed; }

  void* allocate(XMLSize_t size) override {
    if (std::exchange(m_fail, false)) {
      m_armed = true;
      throw xercesc::OutOfMemoryException();
    }
    return ::operator new(size);
  }
  void deallocate(void* block) override { ::operator delete(block); }
  xercesc::MemoryManager* getExceptionMemoryManager() override { return this; }

 private:
  bool m_fail = false;
  bool m_armed = false;
};

// The reader expects the library to throw its XMLException, and its own heap to run out; anything else, too,
// ends the read as a failure.
TEST(LocalizedReader, FailsWhenTheLibraryThrowsWhatNobodyExpects) {
  const test::TempDirectory directory;
  directory.Write("any.xsd", test::kLenientSchema);
  const std::wstring texts =
      directory.Write("texts.xml", test::LocalizedFile(English("SDKSTDGUI", ""))).native();
  guimodel::ModelStore store;
  ASSERT_TRUE(guimodel::ParseLocFile(texts, texts, L"en", store));

  // This program holds one session of the library, which is ended to begin one on memory of ours.
  static FailingMemory memory;
  xercesc::XMLPlatformUtils::Terminate();
  xercesc::XMLPlatformUtils::Initialize(xercesc::XMLUni::fgXercescDefaultLocale, nullptr, nullptr, &memory);
  memory.FailNext();
  const bool read = guimodel::ParseLocFile(texts, texts, L"en", store);
  xercesc::XMLPlatformUtils::Terminate();
  xercesc::XMLPlatformUtils::Initialize();

  EXPECT_TRUE(memory.Failed());
  EXPECT_FALSE(read);
  EXPECT_EQ(store.guiLabels.First(L"navBarCloseButton")->Label(), L"Close");
}

}  // namespace
}  // namespace guimodel_test
