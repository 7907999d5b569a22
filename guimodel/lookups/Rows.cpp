#include "guimodel/lookups/Rows.h"

namespace guimodel {

std::vector<LanguageRow> LanguageRows(const ModelStore& store) {
  std::vector<LanguageRow> rows;
  for (const auto& [code, name] : store.languageNamesByCode) rows.push_back({code, name});
  return rows;
}

std::vector<TabModuleRow> TabModuleRows(const ModelStore& store, bool tabs) {
  std::vector<TabModuleRow> rows;
  for (const CDDModule& module : store.modules.Items()) {
    if ((module.integration == kTAB) == tabs) rows.push_back({module.Id(), module.integration});
  }
  return rows;
}

std::vector<MenuEntryRow> MenuEntryRows(const CDDMenu& menu) {
  std::vector<MenuEntryRow> rows;
  for (const CDDMenuEntry& entry : menu.entries.Items()) rows.push_back({entry.id, entry.displayRef});
  return rows;
}

std::vector<DisplayItemRow> DisplayItemRows(const CDDDisplay& display) {
  std::vector<DisplayItemRow> rows;
  for (const CDDDisplayField& field : display.fields) {
    rows.push_back({field.id, field.labelRef, field.legend, field.displayCondition, field.alignment,
                    field.format, field.kind, field.controlStyle, field.fontName, field.normalColour,
                    field.visitedColour, field.height, field.weight, field.italic, field.underline});
  }
  return rows;
}

std::vector<EnumItemRow> EnumItemRows(const CDDVariable& variable) {
  std::vector<EnumItemRow> rows;
  for (const CDDEnumItem* item : variable.enumItems.Ordered()) {
    rows.push_back({item->label, item->value, item->legend, item->descriptionRef});
  }
  return rows;
}

std::vector<ConditionalLabelRow> ConditionalLabelRows(const CDDGuiItem& item) {
  std::vector<ConditionalLabelRow> rows;
  for (const auto& [key, label, tooltip] : item.ConditionalLabels()) rows.push_back({key, label, tooltip});
  return rows;
}

std::vector<MenubarItemRow> MenubarItemRows(const Menubar& menubar) {
  std::vector<MenubarItemRow> rows;
  for (const CDDMenubarItem& item : menubar) {
    rows.push_back(
        {item.Label(), item.type, item.action, item.actionParameter, item.menuId, item.variableId});
  }
  return rows;
}

std::vector<ModulebarItemRow> ModulebarItemRows(const Menubar& menubar) {
  std::vector<ModulebarItemRow> rows;
  for (const CDDMenubarItem& item : menubar) {
    rows.push_back({item.Label(), item.type, item.action, item.actionParameter});
  }
  return rows;
}

std::vector<ToolbarItemRow> ToolbarItemRows(const ModelStore& store) {
  std::vector<ToolbarItemRow> rows;
  for (const CDDToolbarItem& item : store.toolbar) {
    rows.push_back({/*label=*/{}, item.type, item.action, item.actionParameter, item.bitmapIndex, item.id});
  }
  return rows;
}

}  // namespace guimodel
