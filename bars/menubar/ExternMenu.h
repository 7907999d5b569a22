// The menus and accelerators that an extern module brings in its resource library.
#pragma once

#include <vector>

#include "bars/common/CommandTarget.h"
#include "bars/menubar/strip/MenuStrip.h"

namespace menubar {

class ExternMenu {
 public:
  explicit ExternMenu(MenuStrip& strip) : m_strip(strip) {}

  bars::CommandTarget& Target() { return m_target; }

  // Appends the popups of the menu to the bar. Either resource may be missing.
  void Load(HINSTANCE library, UINT menuId, UINT acceleratorId);
  // Forgets target, commands and accelerators; the popups are the strip's.
  void Clear();

  // Enables and checks the items as the module wants them now.
  void Refresh() const;
  // True when the message was one of the accelerators; its command has then been sent to `window`.
  bool Translate(HWND window, MSG& message) const;

 private:
  void CollectCommands(HMENU popup);

  MenuStrip& m_strip;
  bars::CommandTarget m_target;
  std::vector<UINT> m_commands;
  HACCEL m_accelerators = nullptr;  // a loaded table is the system's to free
};

}  // namespace menubar
