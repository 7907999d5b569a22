/*
 * Gives each test a temporary device directory and a model that reads from it. The constructor
 * writes the schema and a text file without languages, so a test that needs no texts writes just
 * the description before it calls Initialize. That call replaces the model, and with it whatever
 * was set on the old one. Answers pass through Shorten, so expectations do not depend on where the
 * directory lies.
 */
#include "tests/guimodel/ModelTest.h"

#include "platform/text/Encoding.h"

namespace guimodel_test {

ModelTest::ModelTest() {
  Write("any.xsd", test::kLenientSchema);
  Write("texts.xml", LocalizedFile(""));
}

void ModelTest::Write(const std::filesystem::path& name, const std::string& content) {
  // Normalising lets "../x.pdf" become "x.pdf", a file beside the device directory.
  m_root.Write(("device" / name).lexically_normal(), content);
}

HRESULT ModelTest::Initialize(long functionId, const wchar_t* language, HWND progress) {
  m_model = com::Create<IGuiXmlModel>(progid::kModel);
  return m_model->Initialize(com::Bstr(m_directory.native()), com::Bstr(L"device.xml"),
                             com::Bstr(L"texts.xml"), com::Bstr(language), functionId,
                             HandleToLong(progress));
}

void ModelTest::Load(const std::string& description, const std::string& languages, long functionId) {
  Write("device.xml", Description(description));
  Write("texts.xml", LocalizedFile(languages));
  EXPECT_EQ(Initialize(functionId), S_OK);
}

std::string ModelTest::TakeBoxes() {
  std::string boxes;
  for (const std::wstring& box : m_boxes.Take()) boxes += "[" + text::ToUtf8(box) + "]";
  return Shorten(boxes);
}

std::string ModelTest::Shorten(std::string answer) const {
  const std::string directory = m_directory.string();
  // The directory ends in a separator, which "~/" replaces as well.
  for (size_t at; (at = answer.find(directory)) != std::string::npos;)
    answer.replace(at, directory.size(), "~/");
  return answer;
}

}  // namespace guimodel_test
