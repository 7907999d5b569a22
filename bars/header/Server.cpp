// The classes of ZOLMARETDtmHeaderCtrl.
#include "platform/com/server/Server.h"

#include "bars/header/HeaderControl.h"
#include "interfaces/ProgIds.h"

// Lists the one class this server offers; the array is static because the span only points to it.
std::span<const com::ClassEntry> com::ServerClasses() {
  static const ClassEntry kClasses[] = {Class<header::CHeaderControl, HeaderControl>(progid::kHeader)};
  return kClasses;
}
