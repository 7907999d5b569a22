// When a device function may run: the rule of the toolbar's buttons, which the frame applies again when it
// starts one.
#pragma once

#include <string>

#include "interfaces/GuiModel.h"

namespace dispbase {

struct FunctionGate {
  bool writable = true;
  bool connected = false;
  std::wstring disabledIds;  // each in parentheses: "(12)(40)"
};

inline bool IsFunction(ActionType action) { return action == kFUNCTION || action == kFUNCTIONONLINE; }

bool IsFunctionEnabled(const FunctionGate& gate, ActionType action, const std::wstring& functionId);

}  // namespace dispbase
