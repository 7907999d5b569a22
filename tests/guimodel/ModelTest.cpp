#include "tests/guimodel/ModelTest.h"

#include "platform/text/Encoding.h"

namespace guimodel_test {
namespace {

constexpr char kLenientSchema[] = R"(
  <xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="urn:any" targetNamespace="urn:any">
    <xs:element name="ANYTHING"/>
    <xs:complexType name="other" mixed="true">
      <xs:sequence><xs:any processContents="skip" minOccurs="0" maxOccurs="unbounded"/></xs:sequence>
      <xs:anyAttribute processContents="skip"/>
    </xs:complexType>
    <xs:complexType name="custompardisdecType">
      <xs:complexContent mixed="true"><xs:extension base="other"/></xs:complexContent>
    </xs:complexType>
    <xs:complexType name="singlemodulepardisdecType">
      <xs:complexContent mixed="true"><xs:extension base="other"/></xs:complexContent>
    </xs:complexType>
  </xs:schema>)";

}  // namespace

std::string Description(const std::string& content) {
  return R"(<ANYTHING xmlns="urn:any" xmlns:vtl="urn:any" xsi:schemaLocation="urn:any any.xsd"
                      xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)" +
         content + "</ANYTHING>";
}

std::string LocalizedFile(const std::string& languages) {
  return Description("<LANGUAGE_SUPPORT>" + languages + "</LANGUAGE_SUPPORT>");
}

std::string MainModule(const std::string& content) {
  return "<FUNCTION_ID ID='1'><MODULE MOD_REF='Main'/></FUNCTION_ID><MODULE_DEC MOD_ID='Main'>" + content +
         "</MODULE_DEC>";
}

std::string English(const std::string& scope, const std::string& ids) {
  return "<LANG ID='en'><SCOPE ID='" + scope + "'>" + ids + "</SCOPE></LANG>";
}

std::string Labelled(const std::string& id, const std::string& label) {
  return "<ID NAME='" + id + "'><LABEL>" + label + "</LABEL></ID>";
}

ModelTest::ModelTest() {
  Write("any.xsd", kLenientSchema);
  Write("texts.xml", LocalizedFile(""));
}

void ModelTest::Write(const std::filesystem::path& name, const std::string& content) {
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
  for (size_t at; (at = answer.find(directory)) != std::string::npos;)
    answer.replace(at, directory.size(), "~/");
  return answer;
}

}  // namespace guimodel_test
