// While a module is open, the menu bar and the toolbar also show its commands. Only an extern module's
// commands are taken away when it is left: those of a module of the description are the description's too,
// and stay until the next module's take their place, so that the device's menus are not built and observed
// anew.
#pragma once

#include "frame/manager/Panes.h"

namespace frame {

class ModuleBars {
 public:
  explicit ModuleBars(Panes& panes) : m_panes(panes) {}

  // For the module that is now in the display area, in place of any other.
  void Load(const std::wstring& moduleId);
  void Unload();
  // Builds the menus anew, for another language.
  void Reload();

  const std::optional<std::wstring>& ModuleId() const { return m_moduleId; }

 private:
  void RestoreDeviceBars();

  Panes& m_panes;
  std::optional<std::wstring> m_moduleId;
  bool m_extern = false;  // its commands are those of its resource library
};

}  // namespace frame
