// Our own schemas let through what the readers give a meaning, and refuse what they would only survive.
#include <functional>

#include "tests/guimodel/ModelTest.h"

namespace guimodel_test {
namespace {

// This also serves as the default answer of a Case, so a case without a third member expects that
// the files don't load.
constexpr char kRefused[] = "refused";

// What a case asks the model once its files were read; nothing for a case that must be refused.
using Question = std::function<std::string()>;

// The members are filled in this order by brace lists. A case that must be refused gives the
// content and an empty question and leaves the answer at its default.
struct Case {
  std::string content;  // Inside the root VORTIL.
  Question ask;
  std::string answer = kRefused;
};

// Every test starts with both schemas written out under their own names, because the files below
// refer to them by bare file name. They are copied from the sources, so the tests check the
// schemas as they stand there.
class Schemas : public ModelTest {
 protected:
  Schemas() {
    for (const std::string schema : {"vortil.xsd", "vortilloc.xsd"}) {
      Write(schema, test::ReadFile(test::SourcePath("guimodel/schemas/" + schema)));
    }
  }

  // Our namespace is bound twice. As the default it covers unprefixed elements such as VAR_DEC,
  // and as vtl it serves the type names in the xsi:type values that Field writes. The prefix x
  // belongs to a namespace that isn't ours, for the cases with foreign elements and attributes.
  static std::string Ours(const std::string& content) {
    return R"(<VORTIL xmlns="urn:zolmaret:vortil" xmlns:vtl="urn:zolmaret:vortil" xmlns:x="urn:other"
                      xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
                      xsi:schemaLocation="urn:zolmaret:vortil vortil.xsd">)" +
           content + "</VORTIL>";
  }

  // The texts are built around LANGUAGE_SUPPORT. With that name as root they stand directly in it;
  // any other root is put around it, so Texts("VORTILLOC") nests VORTILLOC, LANGUAGE_SUPPORT and
  // LANG. The English label l with the text "found" is present in both forms, and extra languages
  // follow after it.
  static std::string Texts(const std::string& root = "LANGUAGE_SUPPORT", const std::string& languages = "") {
    const bool wrapped = root != "LANGUAGE_SUPPORT";
    return "<" + root +
           " xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' "
           "xsi:noNamespaceSchemaLocation='vortilloc.xsd'>" +
           (wrapped ? "<LANGUAGE_SUPPORT>" : "") + "<LANG ID='en'><SCOPE ID='GLOBAL'>" +
           Labelled("l", "found") + "</SCOPE></LANG>" + languages + (wrapped ? "</LANGUAGE_SUPPORT>" : "") +
           "</" + root + ">";
  }

  // Each case overwrites device.xml and texts.xml and initializes the model again, so the cases of
  // one list share the model object but not their content. The text file is the same good one each
  // time, which leaves the content of the case to decide the outcome.
  void ExpectRead(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.content);
      Write("device.xml", Ours(c.content));
      Write("texts.xml", Texts());
      const HRESULT result = Initialize();
      // Anything but S_OK counts as refused, S_FALSE included. A file that loads although its case
      // has no question yields "read", which differs from "refused", so the case fails instead of
      // calling an empty function.
      const std::string read = result != S_OK ? kRefused : c.ask ? c.ask() : "read";
      EXPECT_EQ(read, c.answer);
    }
  }
};

// Puts one field into display P of the module that MainModule builds. The xsi:type chooses the
// kind of display and with it what may stand inside: VARIABLE_PARDIS is refused in
// singlemodulepardisdecType, for instance.
std::string Field(const std::string& field, const std::string& type = "custompardisdecType") {
  return MainModule("<PARDIS_AREA><PARDIS_DEC PARDIS_ID='P' xsi:type='vtl:" + type + "'>" + field +
                    "</PARDIS_DEC></PARDIS_AREA>");
}

// What is left out has to come back as a defined default, not as an error. A MENU without
// attributes still counts as an entry with an empty name, whereas a MODULE without MOD_REF adds
// none: of the two in the last case only 'Main' is listed. A LINK2MODULE without attributes
// answers S_FALSE.
TEST_F(Schemas, AttributesThatMayBeLeftOut) {
  ExpectRead({
      {Field("<METHOD_PARDIS MET_REF='m'/>"), [&] { return ASK(GetDisplayItems, L"Main", L"P"); },
       "S_OK '' ['m' '' '' 0 '' '' 3 0 '' -1 -1 0 0 false false] 0"},
      {MainModule("<NAVIGATION_AREA><MENU/><MENU_DEC MENU_ID='d'><MENU/></MENU_DEC></NAVIGATION_AREA>"),
       [&] { return ASK(GetModuleRootMenus, L"Main") + ASK(GetMenuItems, L"Main", L"d"); },
       "S_OK ('')S_OK ['' '']"},
      {"<IMAGE_DEC IMAGE_ID='i'><REGULAR IREF='a.png'/><REGULAR/><LARGE/></IMAGE_DEC>",
       [&] { return ASK(GetParameterRef, L"i", PAR_IMAGE); }, "S_OK '~/a.png'"},
      {MainModule("<LINK2MODULE/>"), [&] { return ASK(GetExternModule, L"Main"); }, "S_FALSE - - -"},
      {"<FUNCTION_ID ID='1'><MODULE/><MODULE MOD_REF='Main'/></FUNCTION_ID>",
       [&] { return ASK(GetTabModules, 0); }, "S_OK ['Main' 2]"},
  });
}

// The flags show up as the last two words inside the brackets, italic before underline.
// ITALIC='False' with UNDERLINE='yes' gives "false true", and ' TRUE ' with '0' gives "true
// false", so case and outer blanks don't matter here. Leading zeros are dropped too: ID='001'
// answers like the ID='1' of the test above.
TEST_F(Schemas, ValuesInEveryFormThatTheReaderReadsAsMeant) {
  ExpectRead({
      {Field("<HEADLINE_PARDIS LABEL_REF='h' ITALIC='False' UNDERLINE='yes'/>"),
       [&] { return ASK(GetDisplayItems, L"Main", L"P"); },
       "S_OK '' ['h' 'h' '' 0 '' '' 7 12 '' -1 -1 0 0 false true] 0"},
      {Field("<HEADLINE_PARDIS LABEL_REF='h' ITALIC=' TRUE ' UNDERLINE='0'/>"),
       [&] { return ASK(GetDisplayItems, L"Main", L"P"); },
       "S_OK '' ['h' 'h' '' 0 '' '' 7 12 '' -1 -1 0 0 true false] 0"},
      {Field("<HEADLINE_PARDIS LABEL_REF='h' ITALIC='On' UNDERLINE=' FALSE '/>"),
       [&] { return ASK(GetDisplayItems, L"Main", L"P"); },
       "S_OK '' ['h' 'h' '' 0 '' '' 7 12 '' -1 -1 0 0 true false] 0"},
      {"<FUNCTION_ID ID='001' IS_ONLINE='false'><MODULE MOD_REF='Main'/></FUNCTION_ID>",
       [&] { return ASK(GetTabModules, 0) + ASK(GetFunctionIdIsOnline); }, "S_OK ['Main' 2]S_OK 0"},
      // A mask with the top bit set keeps its bits.
      {"<VAR_DEC VAR_ID='v'><DATATYPE SIZE_IN_BIT='+008' COND='-1'>DD_ENUM32</DATATYPE>"
       "<ENUM_ITEM VALUE=' 7'/><ENUM_ITEM VALUE='4294967295'/><ENUM_ITEM VALUE='-2147483648'/></VAR_DEC>",
       [&] {
         // The size '+008' comes back as 8 and the condition '-1' as -1. The enum values pass
         // through 32 bits: 4294967295 has all of them set and reads as -1, while -2147483648, the
         // lowest signed value, stays itself.
         return ASK(GetParameterDatatype, L"v", PAR_VARIABLE) +
                ASK(GetParameterEnumItems, L"v", PAR_VARIABLE);
       },
       "S_OK 15 8 -1 '' 'READWRITE'S_OK ['' 7 '' ''; '' -1 '' ''; '' -2147483648 '' '']"},
      // Only 1 sets a condition, and the menu's own word overrules its entries'. Blanks around a number are
      // the schema's to remove.
      {MainModule(
           "<NAVIGATION_AREA><MENU_DEC MENU_ID='a'><VARIABLE_NAV VAR_REF='v' PARDIS_REF='P' COND='10'/>"
           "</MENU_DEC><MENU_DEC MENU_ID='b' RWRO_COND='0'><VARIABLE_NAV VAR_REF='v' PARDIS_REF='Q' "
           "COND='1'/></MENU_DEC><MENU_DEC MENU_ID='c'><VARIABLE_NAV VAR_REF='v' PARDIS_REF='R' "
           "COND=' 1'/></MENU_DEC></NAVIGATION_AREA><PARDIS_AREA>"
           "<PARDIS_DEC PARDIS_ID='P' xsi:type='vtl:custompardisdecType'/>"
           "<PARDIS_DEC PARDIS_ID='Q' xsi:type='vtl:custompardisdecType'/>"
           "<PARDIS_DEC PARDIS_ID='R' xsi:type='vtl:custompardisdecType'/></PARDIS_AREA>"),
       [&] {
         // The last number of each answer is the condition. P has COND='10', which isn't 1, and
         // gives 0. Q has COND='1', but its menu says RWRO_COND='0', so it gives 0 as well. R has
         // ' 1', which loses its blank and gives 1. The S_FALSE comes from displays that hold no
         // fields.
         return ASK(GetDisplayItems, L"Main", L"P") + ASK(GetDisplayItems, L"Main", L"Q") +
                ASK(GetDisplayItems, L"Main", L"R");
       },
       "S_FALSE '' - 0S_FALSE '' - 0S_FALSE '' - 1"},
      {"<HEADER_AREA USE='GENERAL'><VARIABLE_HEADER STYLEGUIDE_MAPPING='A' VAR_REF='v' ORIGIN='VARIABLES'/>"
       "<VARIABLE_HEADER STYLEGUIDE_MAPPING='B' VAR_REF='w' ORIGIN='device'/></HEADER_AREA>",
       [&] { return ASK(GetHeaderVarRef, MODE_GENERAL, L"A") + ASK(GetHeaderVarRef, MODE_GENERAL, L"B"); },
       "S_OK 'v' 2 '' '' 0S_OK 'w' 2 '' '' 0"},
  });
}

TEST_F(Schemas, DeclarationsStandAnywhereAndForeignElementsAreLetBe) {
  // Asks for variable v with label l. The text "found" can come back only if the reader met the
  // declaration of l, wherever it stands, and then looked it up in texts.xml. When the only
  // LABEL_DEC belongs to another namespace, the answer is S_FALSE with an empty text.
  const auto nestedLabel = [&] { return ASK(GetParameterInfo, L"v", L"l", L"", PAR_VARIABLE); };
  ExpectRead({
      {"<VAR_DEC VAR_ID='v'><LABEL_DEC LABEL_ID='l'/></VAR_DEC>", nestedLabel, "S_OK '' 'found' 0 '' '' ''"},
      {"<VAR_DEC VAR_ID='v'/><LABEL_DEC LABEL_ID='o'><LABEL_DEC LABEL_ID='l'/></LABEL_DEC>", nestedLabel,
       "S_OK '' 'found' 0 '' '' ''"},
      // The lax view of the foreign element still finds our declaration inside it.
      {"<VAR_DEC VAR_ID='v'/><x:note x:by='me'><LABEL_DEC LABEL_ID='l' x:hint='h'/><x:more/></x:note>",
       nestedLabel, "S_OK '' 'found' 0 '' '' ''"},
      // Nor does a foreign element that bears the name of one of ours take its place, also without a prefix.
      {"<VAR_DEC VAR_ID='v'><DATATYPE>DD_INT8</DATATYPE><DATATYPE xmlns='urn:other'>DD_FLOAT</DATATYPE>"
       "<MODIFIER xmlns='urn:other' HANDLING='READONLY'/></VAR_DEC><LABEL_DEC xmlns='urn:other' "
       "LABEL_ID='l'/>",
       [&] { return ASK(GetParameterType, L"v", PAR_VARIABLE) + nestedLabel(); },
       "S_OK 3 1S_FALSE '' '' 0 '' '' ''"},
      {"<FUNCTION_ID xmlns='urn:other' ID='1'><MODULE MOD_REF='Other'/></FUNCTION_ID><FUNCTION_ID ID='1' "
       "IS_ONLINE='TRUE'><MODULE xmlns='urn:other' MOD_REF='More'/><MODULE MOD_REF='Main'/></FUNCTION_ID>",
       [&] { return ASK(GetTabModules, 0) + ASK(GetFunctionIdIsOnline); }, "S_OK ['Main' 2]S_OK 1"},
      {MainModule("<NAVIGATION_AREA><MENU_DEC MENU_ID='d'><VARIABLE_NAV VAR_REF='v' PARDIS_REF=''>"
                  "<VAR_DEC VAR_ID='v'><DATATYPE>DD_INT8</DATATYPE></VAR_DEC></VARIABLE_NAV></MENU_DEC>"
                  "</NAVIGATION_AREA>"),
       [&] { return ASK(GetParameterType, L"v", PAR_VARIABLE); }, "S_OK 3 1"},
      {Field("<HOR_NAV TARGET='HOME' PARDIS_REF='P'/><MODULE_PARDIS MOD_ID='m' MOD_PROGID='Vendor.Control'/>",
             "singlemodulepardisdecType"),
       [&] { return ASK(GetDisplayInfo, L"Main", L"P") + ASK(GetDisplayButtonNav, L"Main", L"P"); },
       "S_OK '' 1 ''S_OK '' '' '' '' 'P'"},
      {Field("", "singlemodulepardisdecType"), [&] { return ASK(GetDisplayItems, L"Main", L"P"); },
       "S_FALSE '' - 0"},
  });
}

// The schema sees only the text of DATATYPE, the reader its last node; and both know the instance type by its
// namespace.
TEST_F(Schemas, WhatIsLetThroughIsReadAsTheGuideHasIt) {
  // DD_INT8 reads as 3. S_FALSE with 0 means that the file was accepted but that no type was
  // recognized, which is not the same as a refusal.
  const auto type = [&] { return ASK(GetParameterType, L"v", PAR_VARIABLE); };
  // A good type comes first, so that the cases show whether a second DATATYPE replaces it. One
  // without any node leaves the 3 in force. One that holds an empty CDATA section, a processing
  // instruction or a comment does have a last node, so it replaces the type with one that names
  // nothing, and the answer drops to 0.
  const std::string before = "<VAR_DEC VAR_ID='v'><DATATYPE>DD_INT8</DATATYPE>";
  ExpectRead({
      {before + "<DATATYPE/></VAR_DEC>", type, "S_OK 3 1"},
      {before + "<DATATYPE></DATATYPE></VAR_DEC>", type, "S_OK 3 1"},
      {before + "<DATATYPE><![CDATA[]]></DATATYPE></VAR_DEC>", type, "S_FALSE 0 1"},
      {before + "<DATATYPE><?editor note?></DATATYPE></VAR_DEC>", type, "S_FALSE 0 1"},
      {before + "<DATATYPE><!-- none --></DATATYPE></VAR_DEC>", type, "S_FALSE 0 1"},
      {"<VAR_DEC VAR_ID='v'><DATATYPE>DD_INT8<?editor note?></DATATYPE></VAR_DEC>", type, "S_FALSE 0 1"},
      {"<VAR_DEC VAR_ID='v'><DATATYPE><![CDATA[DD_INT8]]></DATATYPE></VAR_DEC>", type, "S_OK 3 1"},
      {MainModule(
           "<PARDIS_AREA><PARDIS_DEC PARDIS_ID='P' xmlns:i='http://www.w3.org/2001/XMLSchema-instance' "
           "i:type='vtl:singlemodulepardisdecType'/></PARDIS_AREA>"),
       [&] { return ASK(GetDisplayInfo, L"Main", L"P"); }, "S_OK '' 1 ''"},
  });
}

// Many of these lie just beside a form accepted above. 4294967296 is one more than the largest
// 32-bit mask, 'yes' and 'On' pass but 'no' and 'Off' don't, ' 1' passes as a condition but '01'
// and '+1' don't, and the header use GENERAL must be in capitals.
TEST_F(Schemas, WhatTheReaderWouldOnlySurviveIsRefused) {
  // The empty braces become an empty Question, and the answer stays "refused". A schema that grows
  // too lenient therefore shows up as "read" against "refused", with the content in the trace.
  ExpectRead({
      {"<VAR_DEC VAR_ID='v'><ENUM_ITEM VALUE='0x10'/></VAR_DEC>", {}},
      {"<VAR_DEC VAR_ID='v'><ENUM_ITEM VALUE='4294967296'/></VAR_DEC>", {}},
      {"<VAR_DEC VAR_ID='v'><DATATYPE>\n  DD_UINT8\n</DATATYPE></VAR_DEC>", {}},
      {"<VAR_DEC VAR_ID='v'><DATATYPE><LABEL_DEC LABEL_ID='l'/>DD_UINT8</DATATYPE></VAR_DEC>", {}},
      {"<VAR_DEC/>", {}},
      {"<VAR_DEC VAR_ID='v'><FOO/></VAR_DEC>", {}},
      {"<VAR_DEC VAR_ID='v' FOO='1'/>", {}},
      {Field("<VARIABLE_PARDIS VAR_REF='v' CONTROLSTYLE='combo'/>"), {}},
      {Field("<HEADLINE_PARDIS LABEL_REF='h' ITALIC='no'/>"), {}},
      {Field("<HEADLINE_PARDIS LABEL_REF='h' UNDERLINE='Off'/>"), {}},
      {Field("<HEADLINE_PARDIS LABEL_REF='h' HEIGHT='12px'/>"), {}},
      {MainModule("<NAVIGATION_AREA><MENU_DEC MENU_ID='d' RWRO_COND='true'/></NAVIGATION_AREA>"), {}},
      // The reader takes only the very text "1" for one.
      {MainModule("<NAVIGATION_AREA><MENU_DEC MENU_ID='d' RWRO_COND='01'/></NAVIGATION_AREA>"), {}},
      {MainModule("<NAVIGATION_AREA><MENU_DEC MENU_ID='d'><VARIABLE_NAV VAR_REF='v' PARDIS_REF='' "
                  "COND='+1'/></MENU_DEC></NAVIGATION_AREA>"),
       {}},
      {MainModule("<PARDIS_AREA><PARDIS_DEC PARDIS_ID='P'/></PARDIS_AREA>"), {}},
      {MainModule("<PARDIS_DEC PARDIS_ID='P' xsi:type='vtl:custompardisdecType'/>"), {}},
      {Field("<VARIABLE_PARDIS VAR_REF='v'/>", "singlemodulepardisdecType"), {}},
      {"<HEADER_AREA USE='general'/>", {}},
      {"<TOOLBAR><TOOLBARITEM_DEC TOOLBAR_ITEMTYPE='TOOLBAR_BUTTON' "
       "TOOLBAR_ACTIONTYPE='SETLANGUAGE'/></TOOLBAR>",
       {}},
  });
}

// Another validator checks the same files (OtherValidator.cmake).
TEST_F(Schemas, BlanksAroundNumbersAndFlagsAndForeignAttributesOfTheRootsAreReadAsMeant) {
  // Joining an empty name leaves the path with a separator at its end.
  m_directory = test::SourcePath("tests/guimodel/validators") / "";
  // The remaining checks ask about the model read here, so the test stops if that fails.
  ASSERT_EQ(ASK(Initialize, m_directory.native(), L"vortil.xml", L"vortilloc.xml", L"en", 1, 0), "S_OK");
  EXPECT_EQ(ASK(GetTabModules, 0) + ASK(GetFunctionIdIsOnline), "S_OK ['Main' 2]S_OK 0");
  EXPECT_EQ(ASK(GetParameterDatatype, L"Level", PAR_VARIABLE), "S_OK 15 32 0 '' 'READWRITE'");
  // The second value is the -1 that a mask with all 32 bits set turns into.
  EXPECT_EQ(ASK(GetParameterEnumItems, L"Level", PAR_VARIABLE), "S_OK ['' 7 '' ''; '' -1 '' '']");
  EXPECT_EQ(ASK(GetParameterInfo, L"Level", L"", L"", PAR_VARIABLE), "S_OK '' 'Level' 0 '' 'level' ''");
  EXPECT_EQ(ASK(GetHeaderCtrlInfo, MODE_GENERAL, L"A"), "S_OK '' '' '' 40 20");
  EXPECT_EQ(ASK(GetToolbarItems), "S_OK ['' 0 0 '' 5 '']");
  EXPECT_EQ(ASK(GetItemInfo, L"Main", L"", L"Setup"), "S_OK '' 0 3 'Page' 1");
  // Page is the display that item Setup has just named. Its two fields come back in one answer,
  // parted by a semicolon.
  EXPECT_EQ(ASK(GetDisplayItems, L"Main", L"Page"),
            "S_OK '' ['Title' 'Title' '' 0 '' '' 7 12 '' 255 -1 14 700 true false; "
            "'m' 'Vendor.Control' '' 0 '' '' 4 0 '' -1 -1 100 200 false false] 1");
}

TEST_F(Schemas, TheLocalizedFileNeedsNoNamespaceOfOurs) {
  // This file is written once and serves all the runs below; only texts.xml changes between them.
  Write("device.xml", Ours("<VAR_DEC VAR_ID='v'/><LABEL_DEC LABEL_ID='l'/>"));
  for (const std::string root : {"LANGUAGE_SUPPORT", "VORTILLOC"}) {
    // The additional language holds a foreign element and an empty HELPFILE. Neither may keep the
    // file from loading, nor get in the way of the English text that is asked for next.
    Write("texts.xml",
          Texts(root, "<LANG ID='de' DEFAULT='0'><x:note xmlns:x='urn:other'/><HELPFILE/></LANG>"));
    EXPECT_EQ(Initialize(), S_OK) << root;
    EXPECT_EQ(ASK(GetParameterInfo, L"v", L"l", L"", PAR_VARIABLE), "S_OK '' 'found' 0 '' '' ''") << root;
  }
  // Each fragment is added after the good English texts, under a root that was accepted above, so
  // it alone is the reason for the refusal. As with conditions, '01' is no substitute for '1'.
  for (const std::string wrong :
       {"<LANG DEFAULT='yes'/>", "<LANG DEFAULT='01'/>", "<LANG><SCOPE/></LANG>",
        "<LANG><SCOPE ID=''/></LANG>", "<LANG><SCOPE ID='GLOBAL'><ID NAME=''/></SCOPE></LANG>",
        "<LANG><LABEL/></LANG>"}) {
    Write("texts.xml", Texts("LANGUAGE_SUPPORT", wrong));
    // The result is checked for S_FALSE itself, where ExpectRead would accept any result other
    // than S_OK.
    EXPECT_EQ(Initialize(), S_FALSE) << wrong;
  }
}

}  // namespace
}  // namespace guimodel_test
