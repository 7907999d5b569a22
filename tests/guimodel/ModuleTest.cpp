// Functions and their modules, with the menus and displays inside them.
#include "tests/guimodel/ModelTest.h"

namespace guimodel_test {
namespace {

using Modules = ModelTest;
using Menus = ModelTest;
using Displays = ModelTest;

// IDs are compared as numbers: 3 matches "003", and the later function "3" with its module E is
// ignored. The modules keep the order of the references, not that of the declarations, and a
// MODULE without MOD_REF is skipped.
TEST_F(Modules, TheFirstMatchingFunctionChoosesThem) {
  const std::string description = R"(
    <MODULE_DEC MOD_ID="A" MOD_INTEGRATION="TAB"/><MODULE_DEC MOD_ID="B" MOD_INTEGRATION="MENU"/>
    <MODULE_DEC MOD_ID="C" MOD_INTEGRATION="tab"/><MODULE_DEC MOD_ID="D" MOD_INTEGRATION="TAB"/>
    <FUNCTION_ID ID="1"><MODULE MOD_REF="A"/></FUNCTION_ID>
    <FUNCTION_ID ID="003">
      <MODULE MOD_REF="D"/><MODULE/><MODULE MOD_REF="C"/><MODULE MOD_REF="B"/><MODULE MOD_REF="A"/>
    </FUNCTION_ID>
    <FUNCTION_ID ID="3"><MODULE MOD_REF="E"/></FUNCTION_ID>)";
  Load(description, "", 3);
  // Asked with 1, the model lists the modules whose integration is exactly "TAB"; with 0, the
  // others. Lower-case "tab" is not recognised, so C lands among the others with 2, while MENU
  // gives 1.
  EXPECT_EQ(ASK(GetTabModules, 1), "S_OK ['D' 0; 'A' 0]");
  EXPECT_EQ(ASK(GetTabModules, 0), "S_OK ['C' 2; 'B' 1]");
  // Function 1 refers to A alone. No module is left for the second list, and B is unknown although
  // the description declares it.
  Load(description, "", 1);
  EXPECT_EQ(ASK(GetTabModules, 0), "S_FALSE -");
  EXPECT_EQ(ASK(GetModuleInfo, L"B"), "S_FALSE - - - -");
}

TEST_F(Modules, OnlineFlagOfTheFunction) {
  const struct {
    std::string attributes;
    long functionId;
    int online;
  } cases[] = {
      {"ID='2'", 2, 1},
      {"ID='4'", 4, 0},
      {"ID='2'", 4, 1},
      {"ID='4' IS_ONLINE='TRUE'", 4, 1},
      {"ID='4' IS_ONLINE=''", 4, 1},
      {"ID='2' IS_ONLINE='fAlse'", 2, 0},
      {"ID='2' IS_ONLINE='0'", 2, 0},
  };
  // Without IS_ONLINE, function 2 is online and function 4 is not. The third case asks for 4 where
  // just 2 is declared, and gets 1, so the 0 depends on a matching element. "FALSE" in any case
  // and "0" switch the flag off; an empty value leaves it on.
  for (const auto& [attributes, functionId, online] : cases) {
    Load("<FUNCTION_ID " + attributes + "/>", "", functionId);
    EXPECT_EQ(ASK(GetFunctionIdIsOnline), "S_OK " + std::to_string(online)) << attributes;
  }
}

// A later declaration replaces what it gives and leaves the rest: the icon and feature A change,
// while the tree pictures, the linked module and the init string stay from the first.
TEST_F(Modules, SeveralDeclarationsAddUp) {
  Load(R"(
    <FUNCTION_ID ID="1"><MODULE MOD_REF="Main"/></FUNCTION_ID>
    <MODULE_DEC MOD_ID="Main" MOD_ICON="old.ico" MOD_INITSTRING="|A=1|">
      <NAVIGATION_AREA NAVIGATION_AREA_IMAGELIST="tree.bmp"/><LINK2MODULE FREF="Vendor.Curve"/>
      <FEATURES><FEATURE NAME="A" VALUE="1"/><FEATURE NAME="B" VALUE=""/><FEATURE NAME="C"/></FEATURES>
      <HEADER_REF ONLINE="GENERAL" OFFLINE="OFFLINE"/>
    </MODULE_DEC>
    <MODULE_DEC MOD_ID="Main" MOD_ICON="new.ico">
      <FEATURES><FEATURE NAME="A" VALUE="2"/></FEATURES><HEADER_REF ONLINE="ONLINE"/><HEADER_REF/>
    </MODULE_DEC>)",
       English("GLOBAL", Labelled("Main", "Name")));
  EXPECT_EQ(ASK(GetModuleInfo, L"Main"), "S_OK 'Name' '~/new.ico' '~/tree.bmp' ''");
  EXPECT_EQ(ASK(GetModuleIcon, L"Main"), "S_OK '~/new.ico'");
  EXPECT_EQ(ASK(GetModuleTreeIconList, L"Main"), "S_OK '~/tree.bmp'");
  EXPECT_EQ(ASK(GetExternModulePath, L"Main"), "S_OK '~/Vendor.Curve'");
  EXPECT_EQ(ASK(GetExternModule, L"Main"), "S_OK 'Vendor.Curve' 'Name' '|A=1|'");
  // The ONLINE of the second declaration is what remains. The OFFLINE of the first is gone, and
  // the bare HEADER_REF at the end takes nothing away.
  EXPECT_EQ(ASK(GetHeaderRefs, L"Main"), "S_OK null 'ONLINE'");
  EXPECT_EQ(ASK(GetModuleFeature, L"Main", L"A"), "S_OK '2'");
  // An empty VALUE and an absent one both say S_FALSE but differ in the output, null against "-".
  EXPECT_EQ(ASK(GetModuleFeature, L"Main", L"B"), "S_FALSE null");
  EXPECT_EQ(ASK(GetModuleFeature, L"Main", L"C"), "S_FALSE -");
}

// A module that is declared without content still succeeds in GetModuleInfo with four empty
// strings. For its icon and headers it answers null where an unknown ID gives "-".
TEST_F(Modules, ABareModuleDiffersFromAnUnknownOne) {
  Load(MainModule(""));
  EXPECT_EQ(ASK(GetModuleInfo, L"Main"), "S_OK '' '' '' ''");
  EXPECT_EQ(ASK(GetModuleIcon, L"Main"), "S_FALSE null");
  EXPECT_EQ(ASK(GetModuleIcon, L"none"), "S_FALSE -");
  EXPECT_EQ(ASK(GetHeaderRefs, L"Main"), "S_FALSE null null");
  EXPECT_EQ(ASK(GetHeaderRefs, L"none"), "S_FALSE - -");
  // These getters do not tell the two apart, so a caller cannot use them to find out whether a
  // module exists.
  for (const wchar_t* id : {L"Main", L"none"}) {
    EXPECT_EQ(ASK(GetModuleTreeIconList, id), "S_FALSE -");
    EXPECT_EQ(ASK(GetExternModulePath, id), "S_FALSE -");
    EXPECT_EQ(ASK(GetExternModule, id), "S_FALSE - - -");
    EXPECT_EQ(ASK(GetModuleRootMenus, id), "S_FALSE -");
    EXPECT_EQ(ASK(GetModulebarItems, id), "S_FALSE -");
  }
}

TEST_F(Menus, EntriesAndWhatTheTreeShowsForThem) {
  Load(MainModule(R"(<NAVIGATION_AREA>
      <MENU MENU_REF="top" PARDIS_REF="p0" IMAGELIST_INDEX="4"/><MENU/><MENU_DEC/><MENU_DEC MENU_ID="sub"/>
      <MENU_DEC MENU_ID="top">
        <VARIABLE_NAV VAR_REF="v" PARDIS_REF="p1"/><METHOD_NAV MET_REF="m" PARDIS_REF="p2" IMAGELIST_INDEX="0"/>
        <VARIABLE_NAV VAR_REF="dropped"/><METHOD_NAV MET_REF="dropped"/><MODULE_NAV/>
        <VARIABLE_NAV VAR_REF="renamed" PARDIS_REF="p3" LABEL_REF="l"/><MODULE_NAV MOD_REF="Main"/>
        <MENU MENU_REF="sub"/><VARIABLE_NAV VAR_REF="undeclared" PARDIS_REF="p4"/>
        <VARIABLE_NAV VAR_REF="v" PARDIS_REF="p5"/>
      </MENU_DEC></NAVIGATION_AREA>)") +
           "<VAR_DEC VAR_ID='v'/><MET_DEC MET_ID='m'/><LABEL_DEC LABEL_ID='l'/>",
       English("GLOBAL", Labelled("top", "Top") + Labelled("sub", "Sub") + Labelled("v", "V") +
                             Labelled("m", "M") + Labelled("Main", "Module") +
                             "<ID NAME='l'><LABEL>L</LABEL><LABEL DDSTRING='k'>K</LABEL></ID>"));
  // The MENU without MENU_REF is kept as an empty name, and "sub" is not listed, since it is
  // declared but no MENU at this level refers to it.
  EXPECT_EQ(ASK(GetModuleRootMenus, L"Main"), "S_OK ('top' '')");
  // A variable or method entry without PARDIS_REF is dropped, as is a MODULE_NAV without MOD_REF.
  // An entry for an undeclared variable stays, and so does the second "v".
  EXPECT_EQ(ASK(GetMenuItems, L"Main", L"top"),
            "S_OK ['v' 'p1'; 'm' 'p2'; 'renamed' 'p3'; 'Main' ''; 'sub' ''; 'undeclared' 'p4'; 'v' 'p5']");
  EXPECT_EQ(ASK(GetMenuItems, L"Main", L"sub"), "S_FALSE -");

  // The outputs are the label, whether it is conditional, the picture's index or -1, the display
  // and the kind: 1 for a root menu, 2 for a menu inside another, 3 for a variable, 4 for a
  // method, 5 for a module. An empty parent asks at the root. "v" occurs twice and the first entry
  // answers, with p1. The label "l" has a keyed variant, so "renamed" gets an empty text and a 1.
  // Index 0 is a real picture, distinct from -1.
  const struct {
    const wchar_t *parent, *item;
    const char* answer;
  } cases[] = {
      {L"", L"top", "S_OK 'Top' 0 4 'p0' 1"},      {L"", L"sub", "S_OK 'Sub' 0 -1 '' 0"},
      {L"top", L"v", "S_OK 'V' 0 -1 'p1' 3"},      {L"top", L"m", "S_OK 'M' 0 0 'p2' 4"},
      {L"top", L"renamed", "S_OK '' 1 -1 'p3' 3"}, {L"top", L"Main", "S_OK 'Module' 0 -1 '' 5"},
      {L"top", L"sub", "S_OK 'Sub' 0 -1 '' 2"},    {L"top", L"undeclared", "S_FALSE - - - - 3"},
      {L"top", L"none", "S_OK '' 0 -1 '' 0"},      {L"none", L"v", "S_FALSE - - - - 3"},
      {L"none", L"m", "S_FALSE - - - - 0"},
  };
  for (const auto& [parent, item, answer] : cases) EXPECT_EQ(ASK(GetItemInfo, L"Main", parent, item), answer);
}

TEST_F(Menus, AnEntryNeverTakesAnItemOfAnotherKind) {
  Load(MainModule(R"(<NAVIGATION_AREA><MENU_DEC MENU_ID="top">
        <VARIABLE_NAV VAR_REF="method" PARDIS_REF="p"/><METHOD_NAV MET_REF="variable" PARDIS_REF="p"/>
      </MENU_DEC></NAVIGATION_AREA>)") +
       "<VAR_DEC VAR_ID='variable'/><MET_DEC MET_ID='method'/>");
  // The kind comes from the entry, so it is still 3 for a variable and 4 for a method when no
  // declaration of that kind has the ID.
  EXPECT_EQ(ASK(GetItemInfo, L"Main", L"top", L"method"), "S_FALSE - - - - 3");
  EXPECT_EQ(ASK(GetItemInfo, L"Main", L"top", L"variable"), "S_FALSE - - - - 4");
}

TEST_F(Menus, TheirConditionMarksTheDisplaysOfTheirOwnModule) {
  // Either condition marks the display when it is '1'. The last case has both, and the menu's '0'
  // prevails over the entry's '1'.
  const struct {
    std::string menu, entry;
    int marked;
  } cases[] = {
      {"", "", 0},         {"RWRO_COND='1'", "", 1},         {"", "COND='1'", 1},
      {"", "COND='2'", 0}, {"RWRO_COND='0'", "COND='1'", 0},
  };
  const std::string page = "<PARDIS_AREA><PARDIS_DEC PARDIS_ID='p' xsi:type='vtl:other'/></PARDIS_AREA>";
  for (const auto& [menu, entry, marked] : cases) {
    Load(
        "<FUNCTION_ID ID='1'><MODULE MOD_REF='A'/><MODULE MOD_REF='B'/></FUNCTION_ID>"
        "<MODULE_DEC MOD_ID='A'><NAVIGATION_AREA><MENU_DEC MENU_ID='m' " +
        menu + "><VARIABLE_NAV VAR_REF='v' PARDIS_REF='p' " + entry + "/></MENU_DEC></NAVIGATION_AREA>" +
        page + "</MODULE_DEC><MODULE_DEC MOD_ID='B'>" + page + "</MODULE_DEC>");
    // S_FALSE is due to the display having no fields; the mark is delivered all the same. B has a
    // display with the same ID "p", which must stay unmarked.
    EXPECT_EQ(ASK(GetDisplayItems, L"A", L"p"), "S_FALSE '' - " + std::to_string(marked)) << menu << entry;
    EXPECT_EQ(ASK(GetDisplayItems, L"B", L"p"), "S_FALSE '' - 0");
  }
}

TEST_F(Displays, EachFieldElementGivesItsRow) {
  const std::string noFont = " '' -1 -1 0 0 false false";
  // Each pair holds an element and the row it must give. Elements that lack what they need, a
  // VAR_REF or a MOD_PROGID, stand before a good one and add no row. A missing CONTROLSTYLE gives
  // 1 for a variable and 0 for a method, and lower-case "combo" is not recognised and gives 0. In
  // the RADIO case the second GUI_FORMAT displaces the first, so even its alignment is gone. The
  // module's row has the height, 200, before the width, 300.
  const std::pair<std::string, std::string> cases[] = {
      {"<VARIABLE_PARDIS VAR_REF='v'/>", "'v' '' '' 0 '' '' 2 1" + noFont},
      {"<VARIABLE_PARDIS VAR_REF='v' LABEL_REF='l' LEGEND='(E)' CONTROLSTYLE='STATIC'>"
       "<GUI_FORMAT FORMAT_CONTROL='.1f' ALIGN='LEFT' DISPLAY_CONDITION='OFFLINE'/></VARIABLE_PARDIS>",
       "'v' 'l' '(E)' 3 'LEFT' '.1f' 2 2" + noFont},
      {"<VARIABLE_PARDIS VAR_REF='v' CONTROLSTYLE='RADIO'><GUI_FORMAT FORMAT_CONTROL='d' ALIGN='LEFT'/>"
       "<GUI_FORMAT FORMAT_CONTROL='%COND%' DISPLAY_CONDITION='READONLY'/></VARIABLE_PARDIS>",
       "'v' '' '' 1 '' '' 2 3" + noFont},
      {"<VARIABLE_PARDIS/><VARIABLE_PARDIS VAR_REF='v' CONTROLSTYLE='CHECKBOX'/>",
       "'v' '' '' 0 '' '' 2 4" + noFont},
      {"<VARIABLE_PARDIS VAR_REF='v' CONTROLSTYLE='LIST'/>", "'v' '' '' 0 '' '' 2 5" + noFont},
      {"<VARIABLE_PARDIS VAR_REF='v' CONTROLSTYLE='COMBO'/>", "'v' '' '' 0 '' '' 2 6" + noFont},
      {"<VARIABLE_PARDIS VAR_REF='v' CONTROLSTYLE='LED'/>", "'v' '' '' 0 '' '' 2 11" + noFont},
      {"<VARIABLE_PARDIS VAR_REF='v' CONTROLSTYLE='combo'/>", "'v' '' '' 0 '' '' 2 0" + noFont},
      {"<NEWCOLUMN_PARDIS/>", "'' '' '' 0 '' '' 6 9" + noFont},
      {"<METHOD_PARDIS MET_REF='m' CONTROLSTYLE='BUTTON'/>", "'m' '' '' 0 '' '' 3 7" + noFont},
      {"<METHOD_PARDIS MET_REF='m'/>", "'m' '' '' 0 '' '' 3 0" + noFont},
      {"<EMPTYFIELD_PARDIS/>", "'' '' '' 0 '' '' 6 8" + noFont},
      {"<IMAGE_PARDIS IMAGE_REF='i'/>", "'i' '' '' 0 '' '' 5 0" + noFont},
      {"<MODULE_PARDIS MOD_ID='dropped'/>"
       "<MODULE_PARDIS MOD_ID='x' MOD_PROGID='A.B' MOD_INITSTRING='init' WIDTH='300' HEIGHT='200'/>",
       "'x' 'A.B' 'init' 0 '' '' 4 0 '' -1 -1 200 300 false false"},
      {"<HEADLINE_PARDIS LABEL_REF='h' FONTNAME='Arial' COLOR_NORMAL='255' COLOR_VISITED='128' HEIGHT='14'"
       " WEIGHT='700' ITALIC='False' UNDERLINE='yes'/>",
       "'h' 'h' '' 0 '' '' 7 12 'Arial' 255 128 14 700 false true"},
  };
  std::string fields, rows;
  // All elements go into one display, so the order of the rows is tested along with their content.
  for (const auto& [field, row] : cases) {
    fields += field;
    rows += "; " + row;
  }
  Load(MainModule("<PARDIS_AREA><PARDIS_DEC PARDIS_ID='p' xsi:type='vtl:custompardisdecType'>" + fields +
                  "</PARDIS_DEC></PARDIS_AREA>"));
  // Every row was added with "; " in front, and substr(2) cuts the first of these.
  EXPECT_EQ(ASK(GetDisplayItems, L"Main", L"p"), "S_OK '' [" + rows.substr(2) + "] 0");
}

TEST_F(Displays, TitleKindAndNavigation) {
  Load(MainModule(R"(
    <NAVIGATION_AREA><MENU_DEC MENU_ID="menu"/></NAVIGATION_AREA>
    <PARDIS_AREA>
      <PARDIS_DEC PARDIS_ID="untyped"/><PARDIS_DEC PARDIS_ID="menu" xsi:type="vtl:custompardisdecType"/>
      <PARDIS_DEC PARDIS_ID="custom" VALIDITY_ID="v" xsi:type="vtl:custompardisdecType">
        <HOR_NAV TARGET="HOME" PARDIS_REF="h"/><HOR_NAV TARGET="NEXT" PARDIS_REF="old"/>
        <HOR_NAV TARGET="NEXT" PARDIS_REF="n"/><HOR_NAV TARGET="NEXT"/><HOR_NAV TARGET="FIRST" PARDIS_REF="f"/>
        <HOR_NAV TARGET="PREVIOUS" PARDIS_REF="p"/><HOR_NAV TARGET="LAST" PARDIS_REF="l"/>
      </PARDIS_DEC>
      <PARDIS_DEC PARDIS_ID="custom" xsi:type="vtl:singlemodulepardisdecType"/>
      <PARDIS_DEC PARDIS_ID="single" xsi:type="vtl:singlemodulepardisdecType"/>
      <PARDIS_DEC PARDIS_ID="unprefixed" xsi:type="custompardisdecType"/>
      <PARDIS_DEC PARDIS_ID="renamed" xmlns:i="http://www.w3.org/2001/XMLSchema-instance"
                  i:type="vtl:singlemodulepardisdecType"/>
      <PARDIS_DEC PARDIS_ID="foreign" xmlns:xsi="urn:other" xsi:type="vtl:singlemodulepardisdecType"/>
    </PARDIS_AREA>)"),
       English("Main", Labelled("custom", "Title")));
  // "custom" is declared twice and the first declaration holds, hence kind 0 and not 1. The title
  // is found in the texts of the scope "Main", the module's own.
  EXPECT_EQ(ASK(GetDisplayInfo, L"Main", L"custom"), "S_OK 'Title' 0 'v'");
  EXPECT_EQ(ASK(GetDisplayInfo, L"Main", L"single"), "S_OK '' 1 ''");
  // Without its prefix the type name is not the schema's type; the display still counts, with kind
  // 2.
  EXPECT_EQ(ASK(GetDisplayInfo, L"Main", L"unprefixed"), "S_OK '' 2 ''");
  // The type is the schema's, whatever the prefix of its namespace.
  EXPECT_EQ(ASK(GetDisplayInfo, L"Main", L"renamed"), "S_OK '' 1 ''");
  // The answer runs first, previous, next, last, home, whatever the order in the file. Of the
  // three NEXT elements the second gives the target: it replaces "old", and the one without
  // PARDIS_REF does not clear it.
  EXPECT_EQ(ASK(GetDisplayButtonNav, L"Main", L"custom"), "S_OK 'f' 'p' 'n' 'l' 'h'");
  // "untyped" has no type, and "foreign" binds the prefix xsi to another namespace, so its
  // attribute is not a schema type either. None of these IDs yields a display.
  for (const wchar_t* id : {L"untyped", L"menu", L"foreign"}) {  // The menu was first to take its ID.
    EXPECT_EQ(ASK(GetDisplayInfo, L"Main", id), "S_FALSE - - -");
    EXPECT_EQ(ASK(GetDisplayItems, L"Main", id), "S_FALSE '' - -");
    EXPECT_EQ(ASK(GetDisplayButtonNav, L"Main", id), "S_FALSE - - - - -");
  }
}

}  // namespace
}  // namespace guimodel_test
