// The texts of tree items that come from the model.
#pragma once

#include "frame/tree/TreeItemRecord.h"
#include "interfaces/Navigation.h"

namespace frame {

struct ItemInfo {
  std::wstring label;
  bool conditionalLabel = false;
  int icon = ICON_UNKNOWN;
  std::wstring displayId;
  ItemType type = ITEM_UNKNOWN;
};

// `menuId` is empty for a root menu.
ItemInfo ReadItemInfo(IGuiXmlModel& model, const std::wstring& moduleId, const std::wstring& menuId,
                      const std::wstring& id);
// For a placeholder, which is no entry of its menu under its resolved name. Gives the label alone.
ItemInfo ReadVariableInfo(IGuiXmlModel& model, const std::wstring& id);
std::wstring ReadModuleLabel(IGuiXmlModel& model, const std::wstring& moduleId);

void LoadConditionalLabels(IGuiXmlModel& model, INavigationCtrl& tree, ItemKey key, const std::wstring& id);
// The dashes that stand for value and unit until the SDK reports them.
void ShowNoValue(INavigationCtrl& tree, ItemKey key);

}  // namespace frame
