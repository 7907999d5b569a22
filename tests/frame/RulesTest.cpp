// The frame's plain rules.
#include <gmock/gmock.h>

#include <map>

#include "frame/rules/DisplayLabel.h"
#include "frame/rules/HeaderMode.h"
#include "frame/rules/HelpParameter.h"
#include "frame/rules/PaneLayout.h"
#include "frame/rules/Settings.h"

namespace frame {
namespace {

using testing::FieldsAre;

FeatureReader Only(const wchar_t* feature, const wchar_t* value, const wchar_t* enabled = L"") {
  return [=](std::wstring_view name) { return name == feature ? value : name == enabled ? L"ENABLED" : L""; };
}

TEST(Rules, InitString) {
  const InitSettings defaults = ReadInitSettings(L"VortilName=|LockGui=all |LoadModuleId=Curve");
  EXPECT_EQ(defaults.descriptionFile, L"vortil.xml");
  EXPECT_EQ(defaults.localizedFile, L"vortilloc.xml");
  EXPECT_FALSE(defaults.lockAll);
  EXPECT_TRUE(defaults.menuBar);
  EXPECT_FALSE(defaults.externModule);

  const InitSettings given = ReadInitSettings(L"VortilName=a||b.xml|LockGui=ALL|EnableMenuBar=DISABLED");
  EXPECT_EQ(given.descriptionFile, L"a|b.xml");
  EXPECT_TRUE(given.lockAll);
  EXPECT_FALSE(given.menuBar);

  const std::map<std::wstring, bool> online = {{L"", true}, {L"1", true}, {L"2", false}, {L"yes", false}};
  for (const auto& [value, expected] : online) {
    const InitSettings settings = ReadInitSettings(L"LoadModuleId=M|ModuleProgId=P|RequiresOnline=" + value);
    EXPECT_EQ(settings.externModule.value().requiresOnline, expected) << value;
  }
  EXPECT_EQ(NormalizeDirectory(L"C:\\Device\\\\\\ "), L"C:\\Device\\");
}

TEST(Rules, TheSplashIsAPictureOfTheDeviceDirectory) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"C:\\Device", L"C:\\Device\\SplashLogo.bmp"},
      {L"C:\\Device\\ ", L"C:\\Device\\SplashLogo.bmp"},
      {L"", L""},
      {L" ", L""},
      {L"\\", L""},
      {L" \\ ", L""},
      {L"/", L""}};
  for (const auto& [directory, file] : cases) EXPECT_EQ(SplashFile(directory), file) << directory;
}

TEST(Rules, TheLogoOfTheNavigationBarIsAFileOfTheDevice) {
  const std::pair<const wchar_t*, const wchar_t*> logos[] = {
      {L"logo.bmp", L"C:\\Device\\logo.bmp"},
      {L"art/../logo.bmp", L"C:\\Device\\art/../logo.bmp"},
      {L"..\\logo.bmp", L""},
      {L"../Device-old/logo.bmp", L""},
      {L"C:\\logo.bmp", L""},
      {L"\\\\server\\share\\logo.bmp", L""}};
  for (const auto& [logo, file] : logos) EXPECT_EQ(LogoFile(L"C:\\Device", logo), file) << logo;
  // Each names C:\t\dev\logo.bmp on its own, and another file joined to the directory.
  for (const wchar_t* logo :
       {L"\\..\\t\\dev\\logo.bmp", L"C:\\..\\..\\t\\dev\\logo.bmp", L"/t/dev/logo.bmp"}) {
    EXPECT_EQ(LogoFile(L"C:\\t\\dev\\", logo), L"") << logo;
  }
  EXPECT_EQ(LogoFile(L"\\\\?\\C:\\t\\dev", L"logo.bmp"), L"\\\\?\\C:\\t\\dev\\logo.bmp");
  EXPECT_EQ(LogoFile(L"\\\\?\\C:\\t\\dev", L"art\\..\\logo.bmp"), L"");
  // An SDK without a directory leaves the current one.
  for (const wchar_t* none : {L"", L" ", L"\\", L"/ ", L" \\ "}) {
    EXPECT_EQ(LogoFile(none, L"logo.bmp"), L".\\logo.bmp");
    EXPECT_EQ(LogoFile(none, L"\\\\server\\share\\logo.bmp"), L"");
    EXPECT_EQ(LogoFile(none, L"\\server\\share\\logo.bmp"), L"");
  }
}

TEST(Rules, NumbersInFeatures) {
  const std::pair<const wchar_t*, std::optional<int>> caches[] = {{L"", {}}, {L"0", {}},  {L"-1", {}},
                                                                  {L"1", 1}, {L"50", 20}, {L"100", {}}};
  for (const auto& [value, size] : caches) {
    EXPECT_EQ(ReadStartFeatures(Only(L"MaxMRUdisplays", value)).maxCachedDisplays, size) << value;
  }
  for (const auto& [value, image] : {std::pair(L"", 7), {L"0003", 3}, {L"00003", 7}}) {
    const auto features = ReadStartFeatures(Only(L"UIHelpButtonIconIndex", value, L"EnableUIHelpButton"));
    EXPECT_EQ(features.uiHelpImage, image) << value;
  }
  EXPECT_FALSE(ReadStartFeatures(Only(L"UIHelpButtonIconIndex", L"3")).uiHelpImage);
}

TEST(Rules, HelpParameter) {
  SetEnvironmentVariableW(L"HELP_OUTER", L"<[ENV:HELP_INNER]>");
  SetEnvironmentVariableW(L"HELP_INNER", L"[LANGID]");
  SetEnvironmentVariableW(L"HELP_LOOP", L"x[ENV:HELP_LOOP]");
  auto expand = [](const wchar_t* text) { return ExpandHelpParameter(text, L"de", L"C:\\[LANGID].pdf"); };
  EXPECT_EQ(expand(L"[LANGID] [HELPFILEPATHNAME] [LANGID]"), L"de C:\\[LANGID].pdf de");
  EXPECT_EQ(expand(L"a[ENV:HELP_UNSET]b[ENV:HELP_OUTER]"), L"ab<de>");
  EXPECT_EQ(expand(L"] [ENV:HELP_INNER"), L"] [ENV:HELP_INNER");
  EXPECT_THAT(expand(L"[ENV:HELP_LOOP]"), testing::StartsWith(L"xxx"));
}

TEST(Rules, HeaderMode) {
  const struct {
    const wchar_t *offline, *online;
    bool functionIsOnline, connected, expected;
  } cases[] = {
      {L"", L"", true, false, true},
      {L"", L"", false, true, false},
      {L"", L"ONLINE", false, false, true},
      {L"OFFLINE", L"", true, true, false},
      {L"OFFLINE", L"ONLINE", true, false, false},
      {L"OFFLINE", L"ONLINE", false, true, true},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(HeaderRefs(row.offline, row.online).ShowsOnline(row.functionIsOnline, row.connected),
              row.expected)
        << &row - cases;
  }
}

TEST(Rules, DisplayLabel) {
  auto compose = [](const std::vector<std::wstring>& labels) { return ComposeDisplayLabel(labels, L" > "); };
  EXPECT_EQ(compose({L" Setup ", L"", L"Tank "}), L"Setup > Tank");
  EXPECT_EQ(compose({L"", L" Tank "}), L" Tank ");
}

TEST(Rules, Panes) {
  const PaneRects rects = LayOutPanes({800, 600}, 19, 42);
  EXPECT_THAT(rects.menuBar, FieldsAre(3, 0, 797, 19));
  EXPECT_THAT(rects.toolbar, FieldsAre(3, 19, 797, 43));
  EXPECT_THAT(rects.header, FieldsAre(3, 43, 797, 123));
  EXPECT_THAT(rects.body, FieldsAre(3, 123, 797, 600));
  EXPECT_EQ(LayOutPanes({800, 600}, 0, 100).body.top, 124);
  EXPECT_EQ(LayOutPanes({800, 600}, 0, std::nullopt).body.top, 24);
  EXPECT_THAT(LayOutPanes({0, 0}, 19, 0).body, FieldsAre(3, 123, 3, 123));
}

TEST(Rules, NavigationBar) {
  const NavbarRects rects = LayOutNavbar({400, 24}, {.logo = 40, .toolbar = 120, .close = 75});
  EXPECT_THAT(rects.toolbar, FieldsAre(40, 0, 160, 24));
  EXPECT_THAT(rects.label, FieldsAre(160, 0, 325, 24));
  EXPECT_THAT(rects.close, FieldsAre(325, 0, 400, 24));
  EXPECT_TRUE(LayOutNavbar({235, 24}, {40, 120, 75}).closeShown);
  EXPECT_FALSE(LayOutNavbar({234, 24}, {40, 120, 75}).closeShown);
  EXPECT_TRUE(LayOutNavbar({100, 24}, {std::nullopt, 120, 75}).closeShown);
}

}  // namespace
}  // namespace frame
