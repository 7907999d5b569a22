// The classes of ZOLMARETDtmImageCtrl.
#include "platform/com/server/Server.h"

#include "displays/image/ImageCtrl.h"
#include "interfaces/ProgIds.h"

// The table is static because the span only refers to the entries and does not own them.
std::span<const com::ClassEntry> com::ServerClasses() {
  static const ClassEntry kClasses[] = {Class<CImageCtrl, ImageCtrl>(progid::kImageDisplay)};
  return kClasses;
}
