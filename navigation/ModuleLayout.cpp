/*
 * Reads a module's features and turns them into the starting state of its tree, with a fixed
 * default for each number that the description leaves out. The column table ties together heading,
 * alignment, width feature and default width, and its order is the order of the columns on screen.
 */
#include "navigation/ModuleLayout.h"

#include "dispbase/model/ModelQueries.h"
#include "navigation/tree/TreeListItem.h"
#include "platform/text/Strings.h"
#include "platform/ui/Handles.h"

namespace navigation {
namespace {

// Room for "-2147483648", a sign and ten digits; longer text gives the fallback.
constexpr size_t kMaxNumberLength = 11;

// The label must stay first, because a module that turns the value and unit columns off keeps only
// index 0.
constexpr struct {
  const wchar_t* headId;
  int alignment;
  const wchar_t* widthFeature;
  int defaultWidth;
} kColumns[kColumnCount] = {
    {L"naviColumnHeadLabel", LVCFMT_LEFT, L"InitialTreeColumnLabelWidth", TREE_COLUMN_LABEL_WIDTH},
    {L"naviColumnHeadValue", LVCFMT_RIGHT, L"InitialTreeColumnValueWidth", TREE_COLUMN_VALUE_WIDTH},
    {L"naviColumnHeadUnit", LVCFMT_LEFT, L"InitialTreeColumnUnitWidth", TREE_COLUMN_UNIT_WIDTH},
};

int ReadIntFeature(IGuiXmlModel& model, const std::wstring& moduleId, const wchar_t* name, int fallback) {
  if (moduleId.empty()) return fallback;
  const std::wstring value = dispbase::ModuleFeature(&model, moduleId, name);
  return value.empty() || value.size() > kMaxNumberLength ? fallback : text::LeadingInt(value);
}

// Only this exact spelling switches something off; other text, an empty one included, leaves it
// on.
bool IsDisabled(IGuiXmlModel& model, const std::wstring& moduleId, const wchar_t* name) {
  return dispbase::ModuleFeature(&model, moduleId, name) == L"Disabled";
}

}  // namespace

ModuleLayout ReadModuleLayout(IGuiXmlModel& model, const std::wstring& moduleId) {
  // Only the sign of the level count matters: 1 and 3 both expand the roots, 0 does not.
  ModuleLayout layout{.itemsShown = !IsDisabled(model, moduleId, L"InitialTreeMenuItemsShow"),
                      .expandsRoots = ReadIntFeature(model, moduleId, L"InitialMenuExpandLevels",
                                                     TREE_INITIAL_MENU_EXPAND_LEVELS) > 0};
  const int count = IsDisabled(model, moduleId, L"TreeValueUnitColumnsShow") ? 1 : kColumnCount;
  for (int index = 0; index < count; ++index) {
    const auto& column = kColumns[index];
    layout.columns.push_back({ReadColumnHead(model, index), column.alignment,
                              ReadIntFeature(model, moduleId, column.widthFeature, column.defaultWidth)});
  }
  return layout;
}

// The index goes straight into the table, so it must lie between 0 and kColumnCount - 1.
std::wstring ReadColumnHead(IGuiXmlModel& model, int column) {
  return dispbase::GuiLabel(&model, kColumns[column].headId);
}

}  // namespace navigation
