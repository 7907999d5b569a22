// What the description maps to one name of the header.
#pragma once

#include <optional>
#include <string>

#include "interfaces/GuiModel.h"

namespace header {

struct HeaderVariable {
  std::wstring id;
  ParType origin = PAR_VARIABLE;
  std::wstring labelRef;
  std::wstring statusId;  // a second variable that drives the lamp
  HeaderVarType kind = HEADERVARTYPE_UNDEF;
};

std::optional<HeaderVariable> FindHeaderVariable(IGuiXmlModel& model, Mode mode, const std::wstring& mapping);

}  // namespace header
