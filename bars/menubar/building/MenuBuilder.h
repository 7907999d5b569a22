// Makes real menus from the model's rows, with a command record for each item.
#pragma once

#include <functional>

#include "bars/menubar/building/MenuCommands.h"
#include "bars/menubar/building/MenuTree.h"
#include "platform/ui/Handles.h"

namespace menubar {

// Nothing unless the value is a table. A module's rows leave the last two columns empty.
std::optional<MenuTree> ReadMenuTree(const VARIANT& table);

// The parent owns the popup from then on.
void AppendPopup(HMENU parent, ui::Menu popup, const std::wstring& label, bool enabled = true);

struct MenuBuilder {
  MenuCommands& commands;
  HWND target;
  bool ofModule = false;
  // When given, an item that opens a module which this model lacks is grayed.
  IGuiXmlModel* modules = nullptr;
  // When given, puts each filled popup into its parent in place of AppendPopup.
  std::function<void(HMENU parent, ui::Menu popup, const MenubarItemRow& row)> appendPopup;

  void Fill(HMENU menu, const MenuTree& nodes) const;
  ui::Menu MakePopup(const MenuTree& nodes) const;
};

}  // namespace menubar
