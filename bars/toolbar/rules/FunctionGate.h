// When the button of a device function can be pressed.
#pragma once

#include <string>

#include "interfaces/GuiModel.h"

namespace toolbar {

struct FunctionGate {
  bool writable = true;
  bool connected = false;
  std::wstring disabledIds;  // each in parentheses: "(12)(40)"
};

inline bool IsFunction(ActionType action) { return action == kFUNCTION || action == kFUNCTIONONLINE; }

bool IsFunctionEnabled(const FunctionGate& gate, ActionType action, const std::wstring& functionId);

}  // namespace toolbar
