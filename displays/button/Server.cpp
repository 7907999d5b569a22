// The classes of ZOLMARETDtmButtonDisplayCtrl.
#include "platform/com/server/Server.h"

#include "displays/button/ButtonDisplayCtrl.h"
#include "interfaces/ProgIds.h"

std::span<const com::ClassEntry> com::ServerClasses() {
  // The array is static because the returned span only points at it and must not outlive it.
  static const ClassEntry kClasses[] = {
      Class<displays::CButtonDisplayCtrl, ButtonDisplayCtrl>(progid::kButtonDisplay)};
  return kClasses;
}
