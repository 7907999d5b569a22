/*
 * Fetches the texts of tree items from the GUI model, and passes conditional labels and the dashes
 * for missing values on to the tree control. The Read functions do not hand on the model's
 * HRESULT, so a caller sees a failed lookup only as default values. TreeLoader uses them while it
 * fills a tab, TreeBindings when a placeholder gets its variable.
 */
#include "frame/tree/ItemTexts.h"

#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"

namespace frame {

ItemInfo ReadItemInfo(IGuiXmlModel& model, const std::wstring& moduleId, const std::wstring& menuId,
                      const std::wstring& id) {
  ItemInfo info;
  com::Bstr label, displayId;
  int conditional = 0;
  // The model writes icon and type straight into info, so an output that it leaves alone keeps
  // ICON_UNKNOWN or ITEM_UNKNOWN.
  model.GetItemInfo(com::Bstr(moduleId), com::Bstr(menuId), com::Bstr(id), label.Put(), &conditional,
                    &info.icon, displayId.Put(), &info.type);
  info.label = label.Text();
  info.conditionalLabel = conditional != 0;
  info.displayId = displayId.Text();
  return info;
}

ItemInfo ReadVariableInfo(IGuiXmlModel& model, const std::wstring& id) {
  const com::Bstr empty(L"");
  com::Bstr value, label, toolTip, helpTopic, helpRef;
  int conditional = 0;
  model.GetParameterInfo(com::Bstr(id), empty, empty, PAR_VARIABLE, value.Put(), label.Put(), &conditional,
                         toolTip.Put(), helpTopic.Put(), helpRef.Put());
  return {.label = label.Text(), .conditionalLabel = conditional != 0};
}

std::wstring ReadModuleLabel(IGuiXmlModel& model, const std::wstring& moduleId) {
  com::Bstr label, icon, treeIcons, helpFile;
  model.GetModuleInfo(com::Bstr(moduleId), label.Put(), icon.Put(), treeIcons.Put(), helpFile.Put());
  return label.Text();
}

void LoadConditionalLabels(IGuiXmlModel& model, INavigationCtrl& tree, ItemKey key, const std::wstring& id) {
  // S_FALSE also counts as success in COM but brings no labels, hence the comparison with S_OK.
  if (com::Variant labels; model.GetConditionalLabelData(com::Bstr(id), labels.Put()) == S_OK) {
    tree.SetConditionalLabels(key.module, key.item, labels);
  }
}

void ShowNoValue(INavigationCtrl& tree, ItemKey key) {
  tree.UpdateVariable(key.module, key.item, com::Bstr(L"-----"));
  tree.UpdateVariableUnit(key.module, key.item, com::Bstr(L"---"));
}

}  // namespace frame
