// What the menu bar and the toolbar need in order to show the commands of an extern module.
#pragma once

#include "interfaces/ExternModule.h"
#include "platform/com/Ptr.h"

namespace frame {

struct ModuleResources {
  LONG_PTR library = 0;
  unsigned int menuId = 0;
  unsigned int acceleratorId = 0;
  unsigned int toolbarId = 0;
  com::Ptr<ISDKGuiCommand> commands;
};

}  // namespace frame
