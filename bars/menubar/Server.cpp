// The classes of ZOLMARETDtmMenuCtrl.
#include "platform/com/server/Server.h"

#include "bars/menubar/MenubarControl.h"
#include "interfaces/ProgIds.h"

// The table is static because the returned span refers to it after the call ends.
std::span<const com::ClassEntry> com::ServerClasses() {
  static const ClassEntry kClasses[] = {Class<menubar::CMenubarControl, MenuBarCtrl>(progid::kMenuBar)};
  return kClasses;
}
