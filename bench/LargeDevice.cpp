/*
 * Generates the two XML files of a device as text and stores them in the temporary directory next
 * to the schemas that they name. Description() writes the variables, menus and displays, and
 * Texts() writes the labels for them. Nothing passes from one to the other: they agree because
 * both derive names, enumerations and page counts from the same variable count, constants and
 * IsEnumeration(). A change to the numbering must therefore be made in both. The constructor does
 * all the writing, so ParseBare() can run any number of times on the finished files.
 */
#include "bench/LargeDevice.h"

#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include <sstream>
#include <stdexcept>

namespace bench {
namespace {

constexpr int kPerDisplay = LargeDevice::kVariablesPerDisplay;
// Both files use this count, so each ENUM_ITEM of the description has its ENUM text in every
// language.
constexpr int kEnumItems = 4;

// With ten variables to a page, each page has two: page 3 has Variable30 and Variable35. The first
// variable of a page is thus an enumeration, which the probes of the model benchmark rely on.
bool IsEnumeration(int variable) { return variable % 5 == 0; }

// Declares one namespace twice, as the default and as vtl, the prefix that xsi:type uses in
// WritePage(). The schema is named without a directory, so it is looked for beside the document.
void OpenRoot(std::ostream& out, const char* root, const std::string& name) {
  const std::string space = "urn:zolmaret:" + name;
  out << "<" << root << " xmlns='" << space << "' xmlns:vtl='" << space << "' xsi:schemaLocation='" << space
      << " " << name << ".xsd' xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'>\n";
}

void WriteVariable(std::ostream& out, int variable) {
  out << "  <VAR_DEC VAR_ID='Variable" << variable << "'>\n";
  if (IsEnumeration(variable)) {
    out << "    <DATATYPE STORAGE='STATIC' SIZE_IN_BIT='8'>DD_ENUM8</DATATYPE>\n";
    for (int item = 0; item < kEnumItems; ++item) out << "    <ENUM_ITEM VALUE='" << item << "'/>\n";
  } else {
    out << "    <DATATYPE STORAGE='DYNAMIC' SIZE_IN_BIT='32'>DD_FLOAT</DATATYPE>\n"
        << "    <GUI_FORMAT FORMAT_CONTROL='.3f'/>\n";
  }
  out << "    <MODIFIER HANDLING='READWRITE'/>\n  </VAR_DEC>\n";
}

// Fills two streams in one pass, since a menu and its display go into different sections of the
// file. Page 3 takes Variable30 to Variable39.
void WritePage(std::ostream& menus, std::ostream& displays, int page) {
  // The quotes are part of the string, so it is inserted as a complete attribute value.
  const std::string display = "'Display" + std::to_string(page) + "'";
  menus << "      <MENU MENU_REF='Menu" << page << "' PARDIS_REF=" << display << "/>\n"
        << "      <MENU_DEC MENU_ID='Menu" << page << "'>\n";
  displays << "      <PARDIS_DEC PARDIS_ID=" << display << " xsi:type='vtl:custompardisdecType'>\n";
  for (int variable = page * kPerDisplay; variable < (page + 1) * kPerDisplay; ++variable) {
    menus << "        <VARIABLE_NAV VAR_REF='Variable" << variable << "' PARDIS_REF=" << display << "/>\n";
    displays << "        <VARIABLE_PARDIS VAR_REF='Variable" << variable << "'/>\n";
  }
  menus << "      </MENU_DEC>\n";
  displays << "      </PARDIS_DEC>\n";
}

std::string Description(int variables) {
  // The displays wait in their own stream until the navigation area is closed.
  std::ostringstream out, displays;
  OpenRoot(out, "VORTIL", "vortil");
  for (int variable = 0; variable < variables; ++variable) WriteVariable(out, variable);
  out << "  <FUNCTION_ID ID='1'><MODULE MOD_REF='Main'/></FUNCTION_ID>\n"
      << "  <MODULE_DEC MOD_ID='Main' MOD_INTEGRATION='TAB'>\n    <NAVIGATION_AREA>\n";
  // The division drops a remainder: with 25 variables there are two pages, and Variable20 to
  // Variable24 are declared but stand in no menu.
  for (int page = 0; page < variables / kPerDisplay; ++page) WritePage(out, displays, page);
  out << "    </NAVIGATION_AREA>\n    <PARDIS_AREA>\n"
      << displays.str() << "    </PARDIS_AREA>\n  </MODULE_DEC>\n</VORTIL>\n";
  return out.str();
}

void WriteLanguage(std::ostream& out, const std::string& language, const char* word, int variables) {
  // The comparison is streamed as a number, so DEFAULT is 1 for English and 0 for the others.
  out << "  <LANG ID='" << language << "' DEFAULT='" << (language == "en") << "'>\n    <SCOPE ID='GLOBAL'>\n";
  for (int variable = 0; variable < variables; ++variable) {
    out << "      <ID NAME='Variable" << variable << "'>\n        <LABEL>" << word << " " << variable
        << "</LABEL>\n        <TOOLTIP>" << word << ": what it means and when to change it</TOOLTIP>\n";
    // The test is part of the loop condition, so a variable that is no enumeration gets no ENUM at
    // all.
    for (int item = 0; IsEnumeration(variable) && item < kEnumItems; ++item) {
      out << "        <ENUM ID='" << item << "'>" << word << " " << item << "</ENUM>\n";
    }
    out << "      </ID>\n";
  }
  out << "    </SCOPE>\n    <SCOPE ID='Main'>\n";
  for (int page = 0; page < variables / kPerDisplay; ++page) {
    for (const char* kind : {"Menu", "Display"}) {
      out << "      <ID NAME='" << kind << page << "'><LABEL>" << word << " " << page << "</LABEL></ID>\n";
    }
  }
  out << "    </SCOPE>\n  </LANG>\n";
}

std::string Texts(int variables) {
  std::ostringstream out;
  out << "<LANGUAGE_SUPPORT xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'"
      << " xsi:noNamespaceSchemaLocation='vortilloc.xsd'>\n";
  WriteLanguage(out, "en", "Setting", variables);
  WriteLanguage(out, "de", "Einstellung", variables);
  WriteLanguage(out, "ru", "Настройка", variables);
  out << "</LANGUAGE_SUPPORT>\n";
  return out.str();
}

}  // namespace

LargeDevice::LargeDevice(int variables) {
  // Both documents refer to their schema by bare file name, so validation needs the copies in this
  // directory.
  for (const std::string schema : {"vortil.xsd", "vortilloc.xsd"}) {
    m_directory.Write(schema, test::ReadFile(test::SourcePath("guimodel/schemas/" + schema)));
  }
  m_directory.Write("vortil.xml", Description(variables));
  m_directory.Write("vortilloc.xml", Texts(variables));
}

void LargeDevice::ParseBare() const {
  xercesc::XercesDOMParser parser;
  parser.setValidationScheme(xercesc::XercesDOMParser::Val_Always);
  parser.setDoNamespaces(true);
  parser.setDoSchema(true);
  parser.setValidationSchemaFullChecking(true);
  parser.parse((Directory() / "vortil.xml").c_str());

  xercesc::SAX2XMLReaderImpl reader;
  // Validation is the one feature to set here: a SAX2 reader handles namespaces and schemas by
  // default.
  reader.setFeature(xercesc::XMLUni::fgSAX2CoreValidation, true);
  reader.parse((Directory() / "vortilloc.xml").c_str());
  // No error handler is set, so a validation error does not throw by itself but only raises the
  // count.
  if (parser.getErrorCount() != 0 || reader.getErrorCount() != 0)
    throw std::runtime_error("the files are refused");
}

}  // namespace bench
