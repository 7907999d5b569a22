/*
 * Turns the textual features of a module into typed settings for a header field. Switches count as
 * set only on one exact word, and the optional weight and colour stay empty when their text yields
 * none.
 */
#include "staticdisplay/rules/HeaderSettings.h"

#include <cwchar>

#include "dispbase/model/ModelQueries.h"
#include "dispbase/text/BackgroundColor.h"

namespace staticdisplay {
namespace {

// Needs a number at the start but ignores what follows it: "120%" gives 120, while "" and "bold"
// give nothing. A text of more than 11 characters, the length of "-2147483648", is refused.
std::optional<int> ParsePercent(const std::wstring& setting) {
  constexpr size_t kLongestNumber = 11;
  wchar_t* end = nullptr;
  const int percent = std::wcstol(setting.c_str(), &end, 10);
  return end != setting.c_str() && setting.size() <= kLongestNumber ? std::optional(percent) : std::nullopt;
}

}  // namespace

HeaderSettings ReadHeaderSettings(IGuiXmlModel* model, const std::wstring& moduleId, int functionId) {
  auto feature = [&](const wchar_t* name) { return dispbase::ModuleFeature(model, moduleId, name); };
  HeaderSettings settings{
      .menuName = feature(L"PseudoHeaderMenuName"),
      .showsCommunicationStatus = feature(L"ShowCommunicationStatus") == L"Enabled",
      .unitFollowsValue = feature(L"HeaderUnitLayout") == L"Left",
      .labelWeightPercent = ParsePercent(feature(L"HeaderLabelFontWeightPercent")),
  };
  // The default must be in place before the id is appended: function 7 without a menu name gets
  // "PseudoHeaderMenu7".
  if (settings.menuName.empty()) settings.menuName = L"PseudoHeaderMenu";
  if (feature(L"AddFunctionIdToPseudoHeaderMenu") == L"Enabled")
    settings.menuName += std::to_wstring(functionId);
  const COLORREF color = dispbase::ParseBackgroundColor(feature(L"HeaderBackgroundColor"));
  // kSystemBackground and anything above it leave the background unset.
  if (color < dispbase::kSystemBackground) settings.background = color;
  return settings;
}

}  // namespace staticdisplay
