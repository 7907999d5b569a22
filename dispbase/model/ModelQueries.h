// The questions that every control asks the GUI model. Each gives an empty text without a model or when the
// model has no answer, and throws when the call fails.
#pragma once

#include <string>
#include <string_view>

#include "interfaces/GuiModel.h"

namespace dispbase {

std::wstring ModuleFeature(IGuiXmlModel* model, std::wstring_view moduleId, std::wstring_view name);
std::wstring GuiLabel(IGuiXmlModel* model, std::wstring_view labelId);

}  // namespace dispbase
