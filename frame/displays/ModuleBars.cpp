/*
 * Fills the menu bar and toolbar with the open module's commands and remembers its ID and whether
 * they come from a resource library. Load drops the former module first; Unload restores the
 * device's bars only after a module with such a library, Reload in every case.
 */
#include "frame/displays/ModuleBars.h"

namespace frame {

void ModuleBars::Load(const std::wstring& moduleId) {
  Unload();
  m_moduleId = moduleId;
  // The module must be in the display area already. An extern one without a library is loaded by
  // its ID, like a module of the description.
  const ExternModule* module = m_panes.displays.CurrentModule();
  if (const auto resources = module ? module->Resources() : std::nullopt) {
    m_extern = true;
    m_panes.menuBar.LoadModuleMenu(*resources);
    m_panes.toolbar.LoadModuleToolbar(*resources);
  } else {
    m_panes.menuBar.LoadModuleMenu(moduleId);
  }
}

void ModuleBars::Unload() {
  m_moduleId.reset();
  if (std::exchange(m_extern, false)) RestoreDeviceBars();
}

void ModuleBars::Reload() {
  // A local copy, since the Unload inside Load resets m_moduleId. Clearing m_extern keeps that
  // Unload from restoring the device's bars a second time.
  const auto moduleId = std::exchange(m_moduleId, std::nullopt);
  m_extern = false;
  RestoreDeviceBars();
  if (moduleId) Load(*moduleId);
}

void ModuleBars::RestoreDeviceBars() {
  m_panes.SetMenuHeight(m_panes.menuBar.LoadDtmMenu());
  m_panes.toolbar.ClearModuleToolbar();
}

}  // namespace frame
