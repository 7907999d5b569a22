// The classes of ZOLMARETDtmEditDisplayCtrl.
#include "platform/com/server/Server.h"

#include "displays/edit/EditDisplayCtrl.h"
#include "interfaces/ProgIds.h"

std::span<const com::ClassEntry> com::ServerClasses() {
  static const ClassEntry kClasses[] = {
      Class<displays::CEditDisplayCtrl, EditDisplayCtrl>(progid::kEditDisplay)};
  return kClasses;
}
