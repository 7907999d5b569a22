#include "tests/common/Description.h"

namespace test {

const char kLenientSchema[] = R"(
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

std::string Variable(const std::string& id, const std::string& type, int bits, const std::string& content) {
  return "<VAR_DEC VAR_ID='" + id + "'><DATATYPE STORAGE='STATIC' SIZE_IN_BIT='" + std::to_string(bits) +
         "'>" + type + "</DATATYPE>" + content + "</VAR_DEC>";
}

}  // namespace test
