// Labels, variables, meta variables, methods and images, from their declarations to the answers.
#include "platform/text/Encoding.h"
#include "platform/text/Strings.h"
#include "tests/guimodel/ModelTest.h"

namespace guimodel_test {
namespace {

using Parameters = ModelTest;

TEST_F(Parameters, EveryDataTypeKeywordGivesItsType) {
  // In the order of their numbers; the gaps are types that no description can declare.
  const std::vector<std::wstring> keywords = text::Split(
      L",FLOAT,DOUBLE,INT8,INT16,INT24,INT32,UINT8,UINT16,UINT24,UINT32,ULONG,ENUM8,ENUM16,ENUM24,ENUM32,"
      L"BIT_ENUM8,BIT_ENUM16,BIT_ENUM24,BIT_ENUM32,DATE,TIME,DATETIME,TIMEVALUE,INDEX,,VISIBLE_STR,"
      L"VISIBLE_STR_PACKED,,,,,,,INT8_FP,INT16_FP,INT24_FP,INT32_FP,UINT8_FP,UINT16_FP,UINT24_FP,UINT32_FP,"
      L"PASSWORD",
      L',');
  std::string declarations;
  // The index in the list is the expected number: the empty first field makes FLOAT 1, and DATE
  // comes out as 20. A gap is declared as a bare "DD_", which must be refused with type 0. This
  // needs Split to keep empty fields.
  for (size_t type = 0; type < keywords.size(); ++type) {
    declarations += "<VAR_DEC VAR_ID='" + std::to_string(type) + "'><DATATYPE>DD_" +
                    text::ToUtf8(keywords[type]) + "</DATATYPE></VAR_DEC>";
  }
  Load(declarations);
  for (size_t type = 0; type < keywords.size(); ++type) {
    EXPECT_EQ(ASK(GetParameterType, std::to_wstring(type), PAR_VARIABLE),
              keywords[type].empty() ? "S_FALSE 0 1" : "S_OK " + std::to_string(type) + " 1");
  }
}

TEST_F(Parameters, TypeAndHandling) {
  Load(R"(
    <VAR_DEC VAR_ID="indented"><DATATYPE> DD_UINT8 </DATATYPE></VAR_DEC>
    <VAR_DEC VAR_ID="later">
      <DATATYPE>DD_INT8</DATATYPE><DATATYPE>DD_DATE</DATATYPE><DATATYPE/>
      <MODIFIER HANDLING="WRITEONLY"/><MODIFIER HANDLING="readonly"/>
    </VAR_DEC>
    <VAR_DEC VAR_ID="__001"/><VAR_DEC VAR_ID="__01"/><VAR_DEC VAR_ID="__x01"/><VAR_DEC VAR_ID="__002"> </VAR_DEC>
    <MET_DEC MET_ID="reset"><MODIFIER HANDLING="COND"/></MET_DEC><MET_DEC MET_ID="plain"/>)");
  // The keyword is not trimmed, so the spaces around it make it unknown.
  EXPECT_EQ(ASK(GetParameterType, L"indented", PAR_VARIABLE), "S_FALSE 0 1");
  // The last usable element counts. DD_DATE, 20, replaces DD_INT8 and the empty DATATYPE does not
  // clear it; likewise WRITEONLY, 2, outlasts the lower-case "readonly", which is not recognised.
  EXPECT_EQ(ASK(GetParameterType, L"later", PAR_VARIABLE), "S_OK 20 2");
  // This variable declares no DATATYPE and still has type 33, one of the gaps in the list above.
  // The similar IDs below get no type.
  EXPECT_EQ(ASK(GetParameterType, L"__001", PAR_VARIABLE), "S_OK 33 1");
  for (const wchar_t* id : {L"__01", L"__x01", L"__002"}) {
    EXPECT_EQ(ASK(GetParameterType, id, PAR_VARIABLE), "S_FALSE 0 1") << id;
  }
  // Methods have no data type, hence S_FALSE, but their handling is filled in: 3 for COND and 1
  // when nothing is declared.
  EXPECT_EQ(ASK(GetParameterType, L"reset", PAR_METHODE), "S_FALSE - 3");
  EXPECT_EQ(ASK(GetParameterType, L"plain", PAR_METHODE), "S_FALSE - 1");
  // IDs are case-sensitive, and an ID is looked up within the kind that is asked for.
  EXPECT_EQ(ASK(GetParameterType, L"Later", PAR_VARIABLE), "S_FALSE - -");
  EXPECT_EQ(ASK(GetParameterType, L"later", PAR_META), "S_FALSE - -");
}

TEST_F(Parameters, DatatypeAndFormat) {
  // The variable and the meta variable share this content, so any difference between their answers
  // comes from the kind.
  const std::string content = R"(
      <DATATYPE STORAGE="DYNAMIC" SIZE_IN_BIT=" 32 bits" COND="-2">DD_FLOAT</DATATYPE>
      <GUI_FORMAT FORMAT_CONTROL=".2f" ALIGN="RIGHT" DISPLAY_CONDITION="NOTZERO"/>
      <GUI_FORMAT FORMAT_CONTROL="%COND%" DISPLAY_CONDITION="offline"/>)";
  Load("<VAR_DEC VAR_ID='v'>" + content + "</VAR_DEC><METAINFORMATION><VARIABLE_META VAR_ID='m'>" + content +
       R"(</VARIABLE_META></METAINFORMATION>
    <VAR_DEC VAR_ID="cond"><DATATYPE STORAGE="CONSTANT">DD_INT8</DATATYPE><MODIFIER HANDLING="COND"/></VAR_DEC>)");
  // The size is read from " 32 bits" as 32, past the leading space and up to the first character
  // that is no digit. The meta variable reports 0 for both size and condition.
  EXPECT_EQ(ASK(GetParameterDatatype, L"v", PAR_VARIABLE), "S_OK 1 32 -2 'DYNAMIC' 'READWRITE'");
  EXPECT_EQ(ASK(GetParameterDatatype, L"m", PAR_META), "S_OK 1 0 0 'DYNAMIC' 'READWRITE'");
  // A handling of COND has no fixed name to report, so the text is empty and the result S_FALSE,
  // though type 3 and the storage are there. An unknown ID is reported as READONLY.
  EXPECT_EQ(ASK(GetParameterDatatype, L"cond", PAR_VARIABLE), "S_FALSE 3 0 0 'CONSTANT' ''");
  EXPECT_EQ(ASK(GetParameterDatatype, L"none", PAR_VARIABLE), "S_FALSE 0 0 0 '' 'READONLY'");
  // The format with "%COND%" does not displace the first one. For the variable it sets the last
  // output to 1; for the meta variable that stays 0.
  EXPECT_EQ(ASK(GetParameterFormat, L"v", PAR_VARIABLE), "S_OK '.2f' 'RIGHT' 2 '' 1");
  EXPECT_EQ(ASK(GetParameterFormat, L"m", PAR_META), "S_OK '.2f' 'RIGHT' 2 '' 0");
  EXPECT_EQ(ASK(GetParameterFormat, L"v", PAR_METHODE), "S_FALSE '' '' 0 '' 0");
}

TEST_F(Parameters, RepeatedIds) {
  Load(R"(
    <VAR_DEC VAR_ID="v"><DATATYPE SIZE_IN_BIT="8">DD_INT8</DATATYPE></VAR_DEC>
    <VAR_DEC VAR_ID="v"><DATATYPE SIZE_IN_BIT="16" STORAGE="STATIC"/></VAR_DEC>
    <METAINFORMATION>
      <VARIABLE_META VAR_ID="m"/>
      <VARIABLE_META VAR_ID="m"><DATATYPE>DD_DATE</DATATYPE></VARIABLE_META>
      <VARIABLE_META VAR_ID="m"><DATATYPE>DD_TIME</DATATYPE></VARIABLE_META>
    </METAINFORMATION>)");
  // The two getters treat the repeated variable differently. GetParameterType still has DD_INT8,
  // 3, from the first declaration, while GetParameterDatatype shows the second, with 16 bits and
  // no type.
  EXPECT_EQ(ASK(GetParameterType, L"v", PAR_VARIABLE), "S_OK 3 1");
  EXPECT_EQ(ASK(GetParameterDatatype, L"v", PAR_VARIABLE), "S_OK 0 16 0 'STATIC' 'READWRITE'");
  // For the meta variable the answer is DD_DATE, 20: the first declaration has no type, and the
  // third does not replace it. The list of references names all three.
  EXPECT_EQ(ASK(GetParameterType, L"m", PAR_META), "S_OK 20 1");
  EXPECT_EQ(ASK(GetMetaVarRef), "S_OK ('m' 'm' 'm')");
}

TEST_F(Parameters, DeclarationsAreFoundAnywhereUntilOneLacksItsId) {
  Load(R"(
    <GROUP><VAR_DEC VAR_ID="first"><LABEL_DEC LABEL_ID="nested"/></VAR_DEC></GROUP>
    <VAR_DEC/><VAR_DEC VAR_ID="third"/><vtl:LABEL_DEC LABEL_ID="prefixed"/>
    <IMAGE_DEC IMAGE_ID="tank"><SMALL IREF="s.png"/><REGULAR IREF="r.png"/><REGULAR/></IMAGE_DEC>
    <IMAGE_DEC/><IMAGE_DEC IMAGE_ID="lost"/>)");
  // Depth does not matter, so the variable inside GROUP is found, as is the label nested in it.
  // The VAR_DEC without an ID ends the search for variables and "third" is lost. Each kind stops
  // on its own: "tank" comes later and is found, while "lost" follows the bare IMAGE_DEC.
  EXPECT_EQ(ASK(GetParameterType, L"first", PAR_VARIABLE), "S_FALSE 0 1");
  EXPECT_EQ(ASK(GetParameterType, L"third", PAR_VARIABLE), "S_FALSE - -");
  EXPECT_EQ(ASK(GetParameterInfo, L"nested", L"", L"", PAR_HEADLINE), "S_OK '' '' 0 '' '' ''");
  EXPECT_EQ(ASK(GetParameterInfo, L"prefixed", L"", L"", PAR_HEADLINE), "S_FALSE '' '' 0 '' '' ''");
  // REGULAR is the picture that is named, not SMALL, and the empty REGULAR after it does not clear
  // the reference.
  EXPECT_EQ(ASK(GetParameterRef, L"tank", PAR_IMAGE), "S_OK '~/r.png'");
  EXPECT_EQ(ASK(GetParameterRef, L"tank", PAR_VARIABLE), "S_FALSE ''");
  EXPECT_EQ(ASK(GetParameterRef, L"lost", PAR_IMAGE), "S_FALSE ''");
}

class ParameterTexts : public ModelTest {
 protected:
  ParameterTexts() {
    std::string texts = R"(<ID NAME="varying">
        <LABEL>Plain</LABEL><TOOLTIP>Tip</TOOLTIP><TOOLTIP DDSTRING="b">Tip B</TOOLTIP>
        <LABEL DDSTRING="a">Old</LABEL><LABEL DDSTRING="a">A</LABEL></ID>)";
    // Each of these texts has its own ID as the label, so an answer shows whose label was taken.
    for (const std::string id : {"label", "variable", "meta", "method", "Main"}) {
      texts += "<ID NAME='" + id + "'><LABEL>" + id +
               "</LABEL><TOOLTIP>tip</TOOLTIP><HELPTOPIC>topic</HELPTOPIC></ID>";
    }
    Load(MainModule("") + R"(
      <LABEL_DEC LABEL_ID="label"/><VAR_DEC VAR_ID="varying"/><MET_DEC MET_ID="method"/>
      <VAR_DEC VAR_ID="variable"><VALUE SOURCE="s">ignored</VALUE></VAR_DEC>
      <METAINFORMATION>
        <VARIABLE_META VAR_ID="meta"><VALUE SOURCE="s">LT-40</VALUE><VALUE>no source</VALUE></VARIABLE_META>
      </METAINFORMATION>)",
         English("GLOBAL", texts));
  }

  std::string Info(const wchar_t* id, ParType kind, const wchar_t* labelRef = L"",
                   const wchar_t* legend = L"") {
    return ASK(GetParameterInfo, id, labelRef, legend, kind);
  }
};

TEST_F(ParameterTexts, EachKindGivesItsOwn) {
  EXPECT_EQ(Info(L"variable", PAR_VARIABLE), "S_OK '' 'variable' 0 'tip' 'topic' ''");
  // Meta variables give a value, the variable's VALUE is ignored. The second VALUE has no SOURCE
  // and does not replace "LT-40".
  EXPECT_EQ(Info(L"meta", PAR_META), "S_OK 'LT-40' 'meta' 0 'tip' 'topic' ''");
  EXPECT_EQ(Info(L"method", PAR_METHODE), "S_OK '' 'method' 0 'tip' 'topic' ''");
  // This description has no image, which must not matter.
  EXPECT_EQ(Info(L"label", PAR_HEADLINE), "S_OK '' 'label' 0 '' '' ''");
  EXPECT_EQ(Info(L"Main", PAR_MODULE), "S_OK '' 'Main' 0 '' '' ''");
}

TEST_F(ParameterTexts, LabelReferenceAndLegend) {
  // A label reference changes the label alone; the tooltip and help topic stay the variable's own.
  // The legend is put in front with a space.
  EXPECT_EQ(Info(L"variable", PAR_VARIABLE, L"label", L"(E)"), "S_OK '' '(E) label' 0 'tip' 'topic' ''");
  // An unknown reference falls back to the variable's own label but reports S_FALSE.
  EXPECT_EQ(Info(L"variable", PAR_VARIABLE, L"none"), "S_FALSE '' 'variable' 0 'tip' 'topic' ''");
  // "varying" has keyed labels, so no single text can be given: the label is empty and the flag is
  // 1.
  EXPECT_EQ(Info(L"variable", PAR_VARIABLE, L"varying"), "S_OK '' '' 1 'tip' 'topic' ''");
  EXPECT_EQ(Info(L"varying", PAR_VARIABLE, L"label"), "S_OK '' 'label' 0 '' '' ''");
}

TEST_F(ParameterTexts, ConditionalLabelsKeepTheOrderOfTheirKeys) {
  EXPECT_EQ(Info(L"varying", PAR_VARIABLE), "S_OK '' '' 1 '' '' ''");
  // As a headline the same ID gives its unkeyed label and no flag.
  EXPECT_EQ(Info(L"varying", PAR_HEADLINE), "S_OK '' 'Plain' 0 '' '' ''");
  // Key "b" appears first, through its tooltip, so it leads the list. The second label for "a"
  // replaces "Old", and what a key lacks is left empty.
  EXPECT_EQ(ASK(GetConditionalLabelData, L"varying"), "S_OK ['b' '' 'Tip B'; 'a' 'A' '']");
  EXPECT_EQ(ASK(GetConditionalLabelData, L"variable"), "S_FALSE -");
}

TEST_F(ParameterTexts, AnItemIsNeverTakenForAnotherKind) {
  const std::string nothing = "S_FALSE '' '' 0 '' '' ''";
  EXPECT_EQ(Info(L"label", PAR_VARIABLE), nothing);
  EXPECT_EQ(Info(L"variable", PAR_META), nothing);
  EXPECT_EQ(Info(L"variable", PAR_METHODE), nothing);
  EXPECT_EQ(Info(L"method", PAR_IMAGE), nothing);
  EXPECT_EQ(Info(L"variable", PAR_EMPTYELEMENT), nothing);
  EXPECT_EQ(ASK(GetParameterEnumItems, L"Main", PAR_VARIABLE), "S_FALSE -");
}

TEST_F(Parameters, EnumerationValuesAndTexts) {
  Load(R"(<VAR_DEC VAR_ID="v">
      <ENUM_ITEM VALUE="0x10"/><ENUM_ITEM/><ENUM_ITEM VALUE="2147483648"/>
      <ENUM_ITEM VALUE=" 7" DDSTRING="x"/><ENUM_ITEM VALUE=" 7" DDSTRING="y"/></VAR_DEC>)",
       English("GLOBAL", R"(<ID NAME="v">
      <ENUM ID="0x10" LEGEND="hex">A</ENUM><ENUM ID="16">lost</ENUM><ENUM ID="2147483648">B</ENUM>
      <ENUM ID=" 7" DDSTRING="y">D</ENUM><ENUM ID=" 7">C</ENUM></ID>)"));
  // Texts are matched by the ID as written, so "16" finds no item although "0x10" looks equal to
  // it. The numbers are read as decimals: "0x10" stops at the x and gives 0, and 2147483648 wraps
  // to -2147483648 in 32 bits. The text with key "y" goes to that item and the unkeyed one to "x".
  EXPECT_EQ(ASK(GetParameterEnumItems, L"v", PAR_UNKNOWN),
            "S_OK ['A' 0 'hex' ''; 'B' -2147483648 '' ''; 'D' 7 '' 'y'; 'C' 7 '' 'x']");
}

TEST_F(Parameters, EnumerationsFollowTheOrderOfTheirTexts) {
  // Each digit is one value. With several texts their order leads, and a repeated one counts where
  // it occurs last: 123321 gives 321. A single text changes nothing, so "2" gives 123 and not 213.
  const struct {
    std::string localized;
    std::string offered;
  } cases[] = {
      {"", "123"},
      {"3", "123"},
      {"312", "312"},
      {"123321", "321"},
      // What has no text follows, in declared order, and pushes out nothing.
      {"12", "123"},
      {"32", "321"},
      {"2", "123"},
  };
  for (const auto& [localized, offered] : cases) {
    std::string texts, rows;
    for (const char value : localized) texts += std::string("<ENUM ID='") + value + "'>text</ENUM>";
    for (const char value : offered) {
      // A value without a text is still expected as a row, with an empty string in front.
      rows +=
          std::string(localized.find(value) == std::string::npos ? "; '' " : "; 'text' ") + value + " '' ''";
    }
    Load("<VAR_DEC VAR_ID='v'><ENUM_ITEM VALUE='1'/><ENUM_ITEM VALUE='2'/><ENUM_ITEM VALUE='3'/></VAR_DEC>",
         English("GLOBAL", "<ID NAME='v'>" + texts + "</ID>"));
    EXPECT_EQ(ASK(GetParameterEnumItems, L"v", PAR_VARIABLE), "S_OK [" + rows.substr(2) + "]") << localized;
  }
}

TEST_F(Parameters, AnEnumerationKeepsItsItemsWithoutTextWhenTheLanguageChanges) {
  const auto texts = [](const std::string& language, const std::string& first, const std::string& second) {
    return "<LANG ID='" + language + "'><SCOPE ID='GLOBAL'><ID NAME='v'><ENUM ID='4'>" + first +
           "</ENUM><ENUM ID='2'>" + second + "</ENUM></ID></SCOPE></LANG>";
  };
  Load(
      "<VAR_DEC VAR_ID='v'><ENUM_ITEM VALUE='1'/><ENUM_ITEM VALUE='2'/><ENUM_ITEM VALUE='3'/>"
      "<ENUM_ITEM VALUE='4'/><ENUM_ITEM VALUE='5'/></VAR_DEC>",
      texts("en", "four", "two") + texts("de", "vier", "zwei"));
  // The items without a text keep their declared order behind 4 and 2. Using the same tail after
  // the switch to German shows that they are neither lost nor added twice when the texts are
  // applied again.
  const std::string unordered = "; '' 1 '' ''; '' 3 '' ''; '' 5 '' '']";
  EXPECT_EQ(ASK(GetParameterEnumItems, L"v", PAR_VARIABLE),
            "S_OK ['four' 4 '' ''; 'two' 2 '' ''" + unordered);
  EXPECT_EQ(ASK(OnLanguageIDChange, L"de", 0), "S_OK");
  EXPECT_EQ(ASK(GetParameterEnumItems, L"v", PAR_VARIABLE),
            "S_OK ['vier' 4 '' ''; 'zwei' 2 '' ''" + unordered);
}

}  // namespace
}  // namespace guimodel_test
