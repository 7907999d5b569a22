// What each command ID of the menu bar stands for. The IDs are given out in order, from WM_KX_MENU_COMMAND.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "interfaces/GuiModel.h"
#include "interfaces/MenuBar.h"

namespace menubar {

struct MenuCommandRecord {
  ActionType action = kDIALOGBOX;
  std::wstring parameter;
  HWND target = nullptr;  // without one, nothing is posted
  bool ofModule = false;
  // Of an enumeration entry: the observer of its popup, and the value that it writes.
  std::optional<size_t> observer;
  long value = 0;
};

class MenuCommands {
 public:
  UINT NextId() const { return WM_KX_MENU_COMMAND + static_cast<UINT>(m_records.size()); }
  // Returns the record's ID.
  UINT Add(MenuCommandRecord record);
  // A copy, since running a command may rebuild the menu.
  std::optional<MenuCommandRecord> Find(WPARAM id) const;

  void Clear() { m_records.clear(); }
  // Frees the IDs at the end that a module's menu took.
  void DropModule();

 private:
  std::vector<MenuCommandRecord> m_records;
};

// Tells the target of the record what was chosen. An enumeration entry posts nothing.
void Post(const MenuCommandRecord& record);

}  // namespace menubar
