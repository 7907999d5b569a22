#include "guimodel/store/DDModule.h"

namespace guimodel {

CDDMenu& CDDModule::AddMenu(std::wstring id) {
  CDDMenu& menu = menus.Add(std::move(id));
  registry.Add(menu);
  return menu;
}

CDDDisplay& CDDModule::AddDisplay(std::wstring id) {
  CDDDisplay& display = displays.Add(std::move(id));
  registry.Add(display);
  return display;
}

void CDDModule::MarkConditionalDisplays() {
  for (const CDDMenu& menu : menus.Items()) {
    if (!menu.readWriteCondition) continue;
    for (const CDDMenuEntry& entry : menu.entries.Items()) {
      for (CDDDisplay* display : displays.All(entry.displayRef)) display->readWriteCondition = true;
    }
  }
}

}  // namespace guimodel
