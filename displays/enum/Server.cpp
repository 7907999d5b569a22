// The classes of ZOLMARETDtmEnumDisplayCtrl.
#include "platform/com/server/Server.h"

#include "displays/enum/EnumDisplayCtrl.h"
#include "interfaces/ProgIds.h"

std::span<const com::ClassEntry> com::ServerClasses() {
  static const ClassEntry kClasses[] = {
      Class<displays::CEnumDisplayCtrl, EnumDisplayCtrl>(progid::kEnumDisplay)};
  return kClasses;
}
