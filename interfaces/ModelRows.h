// The rows of the tables that IGuiXmlModel returns, for com::ReadTable and com::MakeTable.
#pragma once

#include <string>
#include <tuple>

#include "interfaces/GuiModel.h"

// One field of a display. A module field carries its ProgID in labelRef, its init string in legend,
// and its size in fontWeight (width) and fontHeight.
struct DisplayItemRow {
  std::wstring id;
  std::wstring labelRef;
  std::wstring legend;
  DisplayCondition condition = kDISPLAYALWAYS;
  std::wstring alignment;
  std::wstring format;
  ParType parType = PAR_UNKNOWN;
  ControlStyle style = CTRL_UNKNOWN;
  std::wstring fontName;
  long normalColor = -1;
  long visitedColor = -1;
  long fontHeight = 0;
  long fontWeight = 0;
  bool italic = false;
  bool underline = false;

  static auto Columns(auto& row) {
    return std::tie(row.id, row.labelRef, row.legend, row.condition, row.alignment, row.format, row.parType,
                    row.style, row.fontName, row.normalColor, row.visitedColor, row.fontHeight,
                    row.fontWeight, row.italic, row.underline);
  }
};

// One row of the device menu bar. variableId names the variable of a kENUM popup.
struct MenubarItemRow {
  std::wstring label;
  MenuType type = kMENUITEM;
  ActionType action = kDIALOGBOX;
  std::wstring parameter;
  std::wstring menuId;
  std::wstring variableId;

  static auto Columns(auto& row) {
    return std::tie(row.label, row.type, row.action, row.parameter, row.menuId, row.variableId);
  }
};

// One row of a module's own menu bar.
struct ModulebarItemRow {
  std::wstring label;
  MenuType type = kMENUITEM;
  ActionType action = kDIALOGBOX;
  std::wstring parameter;

  static auto Columns(auto& row) { return std::tie(row.label, row.type, row.action, row.parameter); }
};

// One button or separator of the device toolbar.
struct ToolbarItemRow {
  std::wstring label;
  ToolbarType type = kTOOLBAR_BUTTON;
  ActionType action = kDIALOGBOX;
  std::wstring parameter;
  long bitmapIndex = 0;
  std::wstring id;

  static auto Columns(auto& row) {
    return std::tie(row.label, row.type, row.action, row.parameter, row.bitmapIndex, row.id);
  }
};

// One entry of a navigation menu, with the display that it opens.
struct MenuEntryRow {
  std::wstring id;
  std::wstring displayRef;

  static auto Columns(auto& row) { return std::tie(row.id, row.displayRef); }
};

// One module, with the way it is offered.
struct TabModuleRow {
  std::wstring id;
  ModuleIntegration integration = kNONE;

  static auto Columns(auto& row) { return std::tie(row.id, row.integration); }
};

// One item of an enumeration variable.
struct EnumItemRow {
  std::wstring label;
  long value = 0;
  std::wstring legend;
  std::wstring descriptionRef;

  static auto Columns(auto& row) { return std::tie(row.label, row.value, row.legend, row.descriptionRef); }
};

// The label and tooltip that an item has while the device reports the key.
struct ConditionalLabelRow {
  std::wstring key;
  std::wstring label;
  std::wstring toolTip;

  static auto Columns(auto& row) { return std::tie(row.key, row.label, row.toolTip); }
};

// One supported language.
struct LanguageRow {
  std::wstring code;
  std::wstring localName;

  static auto Columns(auto& row) { return std::tie(row.code, row.localName); }
};
