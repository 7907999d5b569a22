/*
 * Keeps a record for each menu command, whose ID is its index plus WM_KX_MENU_COMMAND, and posts a
 * chosen one to its target.
 */
#include "bars/menubar/building/MenuCommands.h"

#include "bars/common/PostedCommand.h"
#include "interfaces/Messages.h"

namespace menubar {

UINT MenuCommands::Add(MenuCommandRecord record) {
  const UINT id = NextId();
  m_records.push_back(std::move(record));
  return id;
}

std::optional<MenuCommandRecord> MenuCommands::Find(WPARAM id) const {
  // With 3 records the valid IDs are WM_KX_MENU_COMMAND to WM_KX_MENU_COMMAND + 2.
  if (id < WM_KX_MENU_COMMAND || id >= NextId()) return std::nullopt;
  return m_records[id - WM_KX_MENU_COMMAND];
}

// Stops at the last device record, so a module's records must come after those.
void MenuCommands::DropModule() {
  while (!m_records.empty() && m_records.back().ofModule) m_records.pop_back();
}

void Post(const MenuCommandRecord& record) {
  switch (record.action) {
    case kENUM: break;
    case kMODULE: bars::PostCommand(record.target, WM_DISPLAYMODULE, record.parameter); break;
    case kSETLANGUAGE: bars::PostCommand(record.target, WM_SETLANGUAGE, record.parameter); break;
    default: bars::PostCommand(record.target, command::kMenuAction, record.parameter); break;
  }
}

}  // namespace menubar
