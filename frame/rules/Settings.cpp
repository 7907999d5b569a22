#include "frame/rules/Settings.h"

#include <algorithm>

#include "platform/text/Strings.h"
#include "support/rules/DeviceFiles.h"
#include "support/rules/InitString.h"

namespace frame {
namespace {

constexpr wchar_t kDisabled[] = L"Disabled";
constexpr int kDefaultUiHelpImage = 7;
constexpr size_t kImageIndexDigits = 4;
constexpr size_t kCacheSizeDigits = 2;
constexpr int kLargestCache = 20;

std::wstring Or(std::wstring value, const wchar_t* fallback) { return value.empty() ? fallback : value; }

std::optional<ExternModuleSettings> ReadExternModule(std::wstring_view initString) {
  const std::wstring online = InitValue(initString, L"RequiresOnline");
  ExternModuleSettings module{.id = InitValue(initString, L"LoadModuleId"),
                              .progId = InitValue(initString, L"ModuleProgId"),
                              .initString = InitValue(initString, L"ModuleInitstring"),
                              .requiresOnline = online.empty() || text::LeadingInt(online) == 1};
  if (module.id.empty() || module.progId.empty()) return std::nullopt;
  return module;
}

std::optional<int> ShortNumber(const std::wstring& value, size_t maxLength) {
  if (value.empty() || value.size() > maxLength) return std::nullopt;
  return text::LeadingInt(value);
}

std::optional<int> CacheSize(const std::wstring& value) {
  const int size = ShortNumber(value, kCacheSizeDigits).value_or(0);
  return size < 1 ? std::nullopt : std::optional(std::min(size, kLargestCache));
}

}  // namespace

InitSettings ReadInitSettings(std::wstring_view initString) {
  auto value = [&](const wchar_t* key) { return InitValue(initString, key); };
  return {.descriptionFile = Or(value(L"VortilName"), L"vortil.xml"),
          .localizedFile = Or(value(L"VortilLocName"), L"vortilloc.xml"),
          .labelModuleId = value(L"LabelModuleID"),
          .startupMenuPath = value(L"StartupMenuPath"),
          .lockAll = text::ToLower(value(L"LockGui")) == L"all",
          .menuBar = text::ToLower(value(L"EnableMenuBar")) != L"disabled",
          .externModule = ReadExternModule(initString)};
}

StartFeatures ReadStartFeatures(const FeatureReader& feature) {
  auto on = [&](const wchar_t* name) { return feature(name) != kDisabled; };
  StartFeatures features{
      .header = {on(L"HeaderLeftLogoOnTop"), on(L"HeaderRightLogoOnTop"),
                 dispbase::ParseBackgroundColor(feature(L"HeaderBackgroundColor"))},
      .shown = {on(L"InitialShowTreeview"), on(L"InitialShowHeaderview"), on(L"InitialShowPicture")},
      .switchable = {on(L"EnableButtonTree"), on(L"EnableButtonHeader"), on(L"EnableButtonPicture")},
      .maxCachedDisplays = CacheSize(feature(L"MaxMRUdisplays"))};
  if (text::ToLower(feature(L"EnableUIHelpButton")) == L"enabled") {
    features.uiHelpImage =
        ShortNumber(feature(L"UIHelpButtonIconIndex"), kImageIndexDigits).value_or(kDefaultUiHelpImage);
  }
  return features;
}

NavbarFeatures ReadNavbarFeatures(const FeatureReader& feature) {
  return {.logo = feature(L"HorizontalNavigationLogoLeftPath"),
          .toolbarShown = feature(L"HorizontalNavigationNaviBarShow") != kDisabled,
          .closeShown = Or(feature(L"HorizontalNavigationCloseButtonShow"), kDisabled) != kDisabled};
}

std::wstring LogoFile(const std::wstring& deviceDirectory, const std::wstring& logo) {
  const std::wstring directory = NormalizeDirectory(deviceDirectory);
  return files::FileInside(IsNoDirectory(directory) ? L".\\" : directory, logo).value_or(std::wstring());
}

std::wstring SplashFile(const std::wstring& deviceDirectory) {
  const std::wstring directory = NormalizeDirectory(deviceDirectory);
  return IsNoDirectory(directory) ? std::wstring() : directory + L"SplashLogo.bmp";
}

bool IsNoDirectory(const std::wstring& normalized) {
  return normalized.find_first_not_of(L" \\/") == std::wstring::npos;
}

std::wstring NormalizeDirectory(std::wstring_view directory) {
  std::wstring result = text::TrimRight(directory);
  while (result.ends_with(L'\\')) result.pop_back();
  return result + L'\\';
}

}  // namespace frame
