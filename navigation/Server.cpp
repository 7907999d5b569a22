// The classes of ZOLMARETDtmNavigationCtrl.
#include "platform/com/server/Server.h"

#include "interfaces/ProgIds.h"
#include "navigation/NavigationCtrl.h"

std::span<const com::ClassEntry> com::ServerClasses() {
  static const ClassEntry kClasses[] = {
      Class<navigation::CNavigationCtrl, NavigationCtrl>(progid::kNavigation)};
  return kClasses;
}
