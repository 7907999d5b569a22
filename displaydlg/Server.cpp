// The classes of ZOLMARETDtmDisplayDlgCtrl.
#include "platform/com/server/Server.h"

#include "displaydlg/DisplayDlgControl.h"
#include "interfaces/ProgIds.h"

std::span<const com::ClassEntry> com::ServerClasses() {
  static const ClassEntry kClasses[] = {
      Class<displaydlg::CDisplayDlgControl, DisplayDlgControl>(progid::kDisplayDialog)};
  return kClasses;
}
