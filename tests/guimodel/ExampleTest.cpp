// The shipped schemas, the example device and the guide hold together.
#include <gmock/gmock.h>

#include <set>

#include "interfaces/ModelRows.h"
#include "platform/com/Table.h"
#include "tests/guimodel/ModelTest.h"

namespace guimodel_test {
namespace {

using com::Bstr;
using testing::StartsWith;

// The parts of `text` that stand between `open` and `close`.
std::vector<std::string> Between(const std::string& text, const std::string& open, const std::string& close) {
  std::vector<std::string> parts;
  for (size_t at = 0; (at = text.find(open, at)) != std::string::npos;) {
    at += open.size();
    parts.push_back(text.substr(at, text.find(close, at) - at));
  }
  return parts;
}

std::string Source(const std::string& file) { return test::ReadFile(test::SourcePath(file)); }

class Example : public ModelTest {
 protected:
  template <class Row>
  static std::vector<Row> Rows(const VARIANT& table) {
    return com::ReadTable<Row>(table).value_or(std::vector<Row>());
  }

  void ExpectDisplayIsWhole(const std::wstring& module, const std::wstring& display) {
    com::Variant fields;
    ASSERT_EQ(m_model->GetDisplayItems(Bstr(module), Bstr(display), nullptr, fields.Put(), nullptr), S_OK);
    for (const DisplayItemRow& field : Rows<DisplayItemRow>(fields)) {
      m_styles.insert(field.style);
      if (field.parType == PAR_EMPTYELEMENT || field.parType == PAR_IMAGE) continue;
      Bstr label;
      int isConditional = 0;
      m_model->GetParameterInfo(Bstr(field.id), nullptr, nullptr, field.parType, nullptr, label.Put(),
                                &isConditional, nullptr, nullptr, nullptr);
      EXPECT_TRUE(isConditional || !label.Text().empty()) << field.id;
    }
  }

  void ExpectEntryIsWhole(const std::wstring& module, const std::wstring& parent, const std::wstring& id) {
    SCOPED_TRACE(testing::PrintToString(id));
    Bstr label, display;
    int isConditional = 0;
    ASSERT_EQ(m_model->GetItemInfo(Bstr(module), Bstr(parent), Bstr(id), label.Put(), &isConditional, nullptr,
                                   display.Put(), nullptr),
              S_OK);
    EXPECT_TRUE(isConditional || !label.Text().empty());
    if (!display.Text().empty()) ExpectDisplayIsWhole(module, display.Text());
    com::Variant entries;
    m_model->GetMenuItems(Bstr(module), Bstr(id), entries.Put());
    for (const MenuEntryRow& entry : Rows<MenuEntryRow>(entries)) ExpectEntryIsWhole(module, id, entry.id);
  }

  std::set<ControlStyle> m_styles;
};

TEST_F(Example, EveryEntryAndFieldHasItsText) {
  m_directory = test::SourcePath("examples/level-transmitter") / "";
  ASSERT_EQ(ASK(Initialize, m_directory.native(), L"vortil.xml", L"vortilloc.xml", L"ru", 1, 0), "S_OK");
  EXPECT_EQ(ASK(GetTabModules, 1), "S_OK ['Parameters' 0; 'Diagnostics' 0]");
  EXPECT_THAT(ASK(GetParameterInfo, L"Level", L"", L"", PAR_VARIABLE), StartsWith("S_OK '' 'Уровень'"));
  for (const wchar_t* module : {L"Parameters", L"Diagnostics"}) {
    com::Variant roots;
    ASSERT_EQ(m_model->GetModuleRootMenus(Bstr(module), roots.Put()), S_OK);
    const auto ids = com::ReadList<std::wstring>(roots);
    for (const std::wstring& root : *ids) ExpectEntryIsWhole(module, L"", root);
  }
  for (int style = CTRL_VAR_EDIT; style <= CTRL_VAR_HEADLINE; ++style) {
    EXPECT_EQ(m_styles.contains(static_cast<ControlStyle>(style)), style != CTRL_MOD_BUTTON) << style;
  }
}

TEST_F(Example, NoLanguageLeansOnTheDefault) {
  const auto languages = Between(Source("examples/level-transmitter/vortilloc.xml"), "<LANG ", "</LANG>");
  ASSERT_EQ(languages.size(), 3u);
  for (const char* opening : {"<ID NAME=\"", "<ENUM ID=\""}) {
    EXPECT_EQ(Between(languages[1], opening, "\""), Between(languages[0], opening, "\""));
    EXPECT_EQ(Between(languages[2], opening, "\""), Between(languages[0], opening, "\""));
  }
}

TEST_F(Example, UsesEveryElementAndHasEveryFile) {
  for (const std::string name : {"vortil", "vortilloc"}) {
    const std::string file = Source("examples/level-transmitter/" + name + ".xml");
    const auto tags = Between(Source("guimodel/schemas/" + name + ".xsd"), "<xs:element name=\"", "\"");
    ASSERT_FALSE(tags.empty());
    for (const std::string& tag : tags) {
      EXPECT_TRUE(file.find("<" + tag + " ") != std::string::npos ||
                  file.find("<" + tag + ">") != std::string::npos ||
                  file.find("<" + tag + "/") != std::string::npos)
          << tag;
    }
    for (const std::string folder : {"images/", "help/"}) {
      for (const std::string& path : Between(file, "\"" + folder, "\"")) {
        EXPECT_TRUE(std::filesystem::exists(test::SourcePath("examples/level-transmitter/" + folder + path)))
            << path;
      }
    }
  }
}

TEST_F(Example, TheGuidesDeviceIsValidAndAMisspelledOneIsNot) {
  const auto listings = Between(Source("docs/description-format.md"), "```xml", "```");
  ASSERT_EQ(listings.size(), 2u);
  for (const std::string schema : {"vortil.xsd", "vortilloc.xsd"})
    Write(schema, Source("guimodel/schemas/" + schema));
  std::string description = listings[0];
  Write("device.xml", description);
  Write("texts.xml", listings[1]);
  EXPECT_EQ(Initialize(), S_OK);
  EXPECT_EQ(ASK(GetItemInfo, L"Main", L"Setup", L"Damping"), "S_OK 'Damping' 0 -1 'SetupPage' 3");

  Write("device.xml", description.insert(description.find("DD_FLOAT"), " "));
  EXPECT_EQ(Initialize(), S_FALSE);
}

}  // namespace
}  // namespace guimodel_test
