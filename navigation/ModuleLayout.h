// How a module wants its tree to start out, from its features in the GUI description.
#pragma once

#include <string>
#include <vector>

#include "interfaces/GuiModel.h"

namespace navigation {

struct ColumnLayout {
  std::wstring head;
  int alignment;
  int width;
};

struct ModuleLayout {
  bool itemsShown;  // false: an entry waits for the device's report of its menu
  bool expandsRoots;
  std::vector<ColumnLayout> columns;
};

// Both throw when a call of the model fails.
ModuleLayout ReadModuleLayout(IGuiXmlModel& model, const std::wstring& moduleId);
std::wstring ReadColumnHead(IGuiXmlModel& model, int column);

}  // namespace navigation
