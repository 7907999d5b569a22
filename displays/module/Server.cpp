// The classes of ZOLMARETDtmModuleCtrl.
#include "platform/com/server/Server.h"

#include "displays/module/ModuleCtrl.h"
#include "interfaces/ProgIds.h"

std::span<const com::ClassEntry> com::ServerClasses() {
  static const ClassEntry kClasses[] = {Class<CModuleCtrl, ModuleCtrl>(progid::kModuleDisplay)};
  return kClasses;
}
