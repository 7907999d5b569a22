// The extern module that runs the commands of its menus and buttons, and says which of them can be given.
#pragma once

#include <functional>
#include <vector>

#include "interfaces/ExternModule.h"
#include "platform/com/Ptr.h"

namespace bars {

struct CommandState {
  bool checked;
  bool enabled;
};

class CommandTarget {
 public:
  // False, and no target, unless the object takes commands.
  bool Set(IUnknown* object);
  void Release() { m_module.Reset(); }
  explicit operator bool() const { return static_cast<bool>(m_module); }

  // Runs the command of a WM_COMMAND; false without a target.
  bool Execute(WPARAM wParam) const;
  // Reports the state of each command for which the module has an answer.
  void QueryStates(std::vector<UINT> commands, const std::function<void(UINT, CommandState)>& apply) const;

 private:
  com::Ptr<ISDKGuiCommand> m_module;
};

}  // namespace bars
