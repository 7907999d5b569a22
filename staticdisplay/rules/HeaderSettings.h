// The module features that shape a field of the header.
#pragma once

#include <optional>
#include <string>

#include "interfaces/GuiModel.h"

namespace staticdisplay {

struct HeaderSettings {
  std::wstring menuName;  // the SDK's menu for the variables of the header
  bool showsCommunicationStatus = false;
  bool unitFollowsValue = false;
  std::optional<COLORREF> background;
  std::optional<int> labelWeightPercent;
};

HeaderSettings ReadHeaderSettings(IGuiXmlModel* model, const std::wstring& moduleId, int functionId);

}  // namespace staticdisplay
