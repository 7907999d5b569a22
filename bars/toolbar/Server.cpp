// The classes of ZOLMARETDtmToolBarCtrl.
#include "platform/com/server/Server.h"

#include "bars/toolbar/ToolbarControl.h"
#include "interfaces/ProgIds.h"

// Offers CToolbarControl as the one class of this server; the table is static, so the returned
// span outlives the call.
std::span<const com::ClassEntry> com::ServerClasses() {
  static const ClassEntry kClasses[] = {Class<toolbar::CToolbarControl, ToolbarControl>(progid::kToolbar)};
  return kClasses;
}
