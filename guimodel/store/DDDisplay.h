// A display: one page of fields, in the order in which they are laid out.
#pragma once

#include <string>
#include <vector>

#include "guimodel/store/DDGuiItem.h"
#include "interfaces/GuiModel.h"

namespace guimodel {

// A module field carries its ProgID in `labelRef`, its init string in `legend` and its width in `weight`.
struct CDDDisplayField {
  static constexpr int kNoColour = -1;

  ParType kind = PAR_UNKNOWN;
  ControlStyle controlStyle = CTRL_UNKNOWN;
  std::wstring id;
  std::wstring labelRef;
  std::wstring legend;
  std::wstring alignment;
  std::wstring format;
  std::wstring fontName;
  DisplayCondition displayCondition = kDISPLAYALWAYS;
  int normalColour = kNoColour;
  int visitedColour = kNoColour;
  int height = 0;
  int weight = 0;
  bool italic = false;
  bool underline = false;
};

// The displays that the buttons of the navigation bar lead to.
struct NavigationTargets {
  std::wstring first;
  std::wstring previous;
  std::wstring next;
  std::wstring last;
  std::wstring home;
};

struct CDDDisplay : CDDGuiItem {
  using CDDGuiItem::CDDGuiItem;

  DisplayType type = DISPLAY_UNKNOWN;
  std::wstring validityId;
  NavigationTargets targets;
  std::vector<CDDDisplayField> fields;
  bool readWriteCondition = false;  // A menu that opens it has the condition.
};

}  // namespace guimodel
