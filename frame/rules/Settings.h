// What the init string and the features of a module ask of the frame.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "dispbase/text/BackgroundColor.h"

namespace frame {

// The init string names a control that is shown instead of a description.
struct ExternModuleSettings {
  std::wstring id;
  std::wstring progId;
  std::wstring initString;
  bool requiresOnline = true;
};

struct InitSettings {
  std::wstring descriptionFile;
  std::wstring localizedFile;
  std::wstring labelModuleId;
  std::wstring startupMenuPath;
  bool lockAll = false;
  bool menuBar = true;
  std::optional<ExternModuleSettings> externModule;
};

InitSettings ReadInitSettings(std::wstring_view initString);

// The value of one module's feature; empty when it is not set.
using FeatureReader = std::function<std::wstring(std::wstring_view name)>;

struct HeaderLook {
  bool leftLogoOnTop = true;
  bool rightLogoOnTop = true;
  COLORREF backgroundColor = dispbase::kSystemBackground;
};

// One flag for each of the three things that the toolbar switches on and off.
struct Toggles {
  bool tree = true;
  bool header = true;
  bool pictures = true;
};

struct StartFeatures {
  std::optional<int> uiHelpImage;  // nothing for no such button
  HeaderLook header;
  Toggles shown;
  Toggles switchable;
  std::optional<int> maxCachedDisplays;
};

StartFeatures ReadStartFeatures(const FeatureReader& feature);

struct NavbarFeatures {
  std::wstring logo;
  bool toolbarShown = true;
  bool closeShown = false;
};

// The logo is relative to the device directory.
NavbarFeatures ReadNavbarFeatures(const FeatureReader& feature);

// The file of that logo, in the device directory or, when the SDK names none, in the current one. Empty when
// it lies elsewhere.
std::wstring LogoFile(const std::wstring& deviceDirectory, const std::wstring& logo);

// The device's splash picture; empty when the SDK names no directory, since a path that began at a root would
// then lead to the current drive's root or to a share.
std::wstring SplashFile(const std::wstring& deviceDirectory);

// With exactly one backslash at its end.
std::wstring NormalizeDirectory(std::wstring_view directory);

// Whether a normalized directory is none at all: an empty one, or one of blanks or separators only, which
// would otherwise stand for the root of the current drive.
bool IsNoDirectory(const std::wstring& normalized);

}  // namespace frame
