// Header entries, logos, languages, menu bars and the toolbar.
#include "tests/guimodel/ModelTest.h"

namespace guimodel_test {
namespace {

using Header = ModelTest;
using Bars = ModelTest;

TEST_F(Header, EntriesAreFoundByModeAndMapping) {
  Load(R"(
    <HEADER_AREA><VARIABLE_HEADER STYLEGUIDE_MAPPING="A" VAR_REF="no use" ORIGIN="META"/></HEADER_AREA>
    <HEADER_AREA USE="general"><VARIABLE_HEADER STYLEGUIDE_MAPPING="A" VAR_REF="lower" ORIGIN="META"/></HEADER_AREA>
    <HEADER_AREA USE="GENERAL">
      <VARIABLE_HEADER STYLEGUIDE_MAPPING="A" VAR_REF="no origin"/>
      <VARIABLE_HEADER STYLEGUIDE_MAPPING="A" VAR_REF="name" ORIGIN="META"/>
      <VARIABLE_HEADER STYLEGUIDE_MAPPING="A" VAR_REF="second" ORIGIN="META"/>
      <IMAGE_HEADER LAYOUT_POSITION="LEFT"/><IMAGE_HEADER LAYOUT_POSITION="LEFT" IMAGE_REF="picture"/>
    </HEADER_AREA>
    <HEADER_AREA USE="ONLINE">
      <VARIABLE_HEADER STYLEGUIDE_MAPPING="A" VAR_REF="v" ORIGIN="x" VAR_STATUS="s" HEADER_VAR_TYPE="LED_HANDLING"/>
    </HEADER_AREA>
    <HEADER_AREA USE="OFFLINE">
      <VARIABLE_HEADER STYLEGUIDE_MAPPING="A" VAR_REF="m" ORIGIN="METHODS" HEADER_VAR_TYPE="MODULE" MOD_ID="id"
                       MOD_PROGID="A.B" MOD_INITSTRING="init" WIDTH="80" HEIGHT="20"/>
    </HEADER_AREA>)");
  EXPECT_EQ(ASK(GetHeaderVarRef, MODE_GENERAL, L"A"), "S_OK 'name' 1 '' '' 0");
  EXPECT_EQ(ASK(GetHeaderVarRef, static_cast<Mode>(3), L"LEFT"), "S_OK 'picture' 5 '' '' 0");
  EXPECT_EQ(ASK(GetHeaderVarRef, MODE_ONLINE, L"A"), "S_OK 'v' 2 '' 's' 3");
  EXPECT_EQ(ASK(GetHeaderVarRef, MODE_OFFLINE, L"A"), "S_OK 'm' 3 '' '' 4");
  EXPECT_EQ(ASK(GetHeaderVarRef, MODE_ONLINE, L"LEFT"), "S_FALSE - - - - -");
  EXPECT_EQ(ASK(GetHeaderCtrlInfo, MODE_OFFLINE, L"A"), "S_OK 'id' 'A.B' 'init' 80 20");
  EXPECT_EQ(ASK(GetHeaderCtrlInfo, MODE_OFFLINE, L"A", nullptr, nullptr, nullptr, nullptr), "S_OK 20");
  EXPECT_EQ(ASK(GetHeaderCtrlInfo, MODE_OFFLINE, L"B"), "S_FALSE - - - - -");
}

TEST_F(Header, LogosAndLanguages) {
  Load(R"(
    <METAINFORMATION>
      <AUX_FILES>
        <LOGO TYPE="VENDOR" HREF="a.png"/><LOGO TYPE="VENDOR"/><LOGO TYPE="OTHER" HREF="x.png"/>
        <LOGO TYPE="VENDOR" HREF=""/>
      </AUX_FILES>
      <VARIABLE_META/><AUX_FILES><LOGO TYPE="DEVICE" HREF="unread.png"/></AUX_FILES>
    </METAINFORMATION>
    <METAINFORMATION><LANGUAGE_SUPPORT>
      <LANGUAGE RFC1766ACR="ru" LOCALLABEL="Русский"/><LANGUAGE RFC1766ACR="fr"/>
      <LANGUAGE RFC1766ACR="de" LOCALLABEL="Deutsch"/><LANGUAGE RFC1766ACR="de" LOCALLABEL="second"/>
    </LANGUAGE_SUPPORT></METAINFORMATION>)");
  EXPECT_EQ(ASK(GetLogo, LOGO_VENDOR), "S_OK ('~/a.png' '')");
  EXPECT_EQ(ASK(GetLogo, LOGO_DEVICE), "S_OK ()");
  EXPECT_EQ(ASK(GetSupportedLanguages), "S_OK ['de' 'Deutsch'; 'ru' 'Русский']");
}

TEST_F(Bars, PopupsAreBracketedInAFlatList) {
  Load(MainModule("<MODULEMENUBAR><MENUBAR_ITEM MENUBAR_ID='own' MENUBAR_TYPE='MODULE' MENUBAR_ACTION='M'/>"
                  "</MODULEMENUBAR>") +
           R"(
    <MENUBAR>
      <MENUBAR_VARIABLE MENUBAR_MENU_ID="too" MENUBAR_VARIABLE_ID="early"/>
      <MENUBAR_POPUP MENUBAR_ID="popup">
        <MENUBAR_ITEM MENUBAR_TYPE="FUNCTIONONLINE" MENUBAR_ACTION="7"/><MENUBAR_VARIABLE MENUBAR_MENU_ID="half"/>
        <MENUBAR_SEPARATOR/>
        <MENUBAR_POPUP><MENUBAR_VARIABLE MENUBAR_MENU_ID="menu" MENUBAR_VARIABLE_ID="unit"/></MENUBAR_POPUP>
      </MENUBAR_POPUP>
    </MENUBAR>
    <MENUBAR><MENUBAR_ITEM MENUBAR_TYPE="SETLANGUAGE" MENUBAR_ACTION="de"/></MENUBAR>)",
       English("GLOBAL", Labelled("popup", "Device") + Labelled("own", "Own")));
  EXPECT_EQ(ASK(GetMenubarItems),
            "S_OK ['Device' 0 0 '' '' ''; '' 2 2 '7' '' ''; '' 3 0 '' '' ''; '' 0 4 '' 'menu' 'unit'; "
            "'' 1 0 '' '' ''; '' 1 0 '' '' ''; '' 2 3 'de' '' '']");
  EXPECT_EQ(ASK(GetModulebarItems, L"Main"), "S_OK ['Own' 2 1 'M']");
}

TEST_F(Bars, ToolbarsAddUp) {
  Load(R"(
    <TOOLBAR TOOLBAR_IMAGELIST="old.bmp">
      <TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_BUTTON" TOOLBAR_ACTIONTYPE="FUNCTIONONLINE" TOOLBAR_ACTION="7"
                       TOOLBAR_ID="read" TOOLBAR_BITMAPINDEX="5"/>
      <TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_SEPARATOR"/>
      <TOOLBARITEM_DEC/><TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_BUTTON" TOOLBAR_ID="unread"/>
    </TOOLBAR>
    <TOOLBAR TOOLBAR_IMAGELIST="new.bmp">
      <TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_CHECK" TOOLBAR_ACTIONTYPE="SETLANGUAGE" TOOLBAR_BITMAPINDEX="x"/>
    </TOOLBAR>)");
  EXPECT_EQ(ASK(GetToolbarItems), "S_OK ['' 0 5 '7' 5 'read'; '' 1 0 '' 0 ''; '' 2 0 '' 0 '']");
  EXPECT_EQ(ASK(GetToolbarIconsList), "S_OK '~/new.bmp'");
}

}  // namespace
}  // namespace guimodel_test
