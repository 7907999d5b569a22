/*
 * Turns nested menu rows into Windows menus. Fill adds a command record for each item and uses its
 * ID as the menu ID, while MakePopup and Fill call each other to go down into submenus. A popup is
 * thus filled before it joins its parent.
 */
#include "bars/menubar/building/MenuBuilder.h"

#include "platform/com/Bstr.h"
#include "platform/com/Table.h"

namespace menubar {
namespace {

UINT EnabledFlags(bool enabled) { return enabled ? MF_ENABLED : MF_GRAYED | MF_DISABLED; }

// Just S_OK counts as found, so S_FALSE or a failure grays the item.
bool HasModule(IGuiXmlModel& model, const std::wstring& id) {
  com::Bstr name, icon, treeIcons, helpFile;
  return model.GetModuleInfo(com::Bstr(id), name.Put(), icon.Put(), treeIcons.Put(), helpFile.Put()) == S_OK;
}

}  // namespace

std::optional<MenuTree> ReadMenuTree(const VARIANT& table) {
  const auto rows = com::ReadTable<MenubarItemRow>(table);
  return rows ? std::optional(NestMenuRows(*rows)) : std::nullopt;
}

void AppendPopup(HMENU parent, ui::Menu popup, const std::wstring& label, bool enabled) {
  const auto id = reinterpret_cast<UINT_PTR>(popup.get());
  // Windows owns the popup only if the append succeeded; otherwise it is destroyed here.
  if (AppendMenuW(parent, MF_POPUP | EnabledFlags(enabled), id, label.c_str())) std::ignore = popup.release();
}

void MenuBuilder::Fill(HMENU menu, const MenuTree& nodes) const {
  for (const auto& [row, children] : nodes) {
    if (row.type == kSEPARATOR) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else if (row.type == kMENUITEM) {
      const bool enabled = !modules || row.action != kMODULE || HasModule(*modules, row.parameter);
      // A grayed item takes an ID too.
      const UINT id = commands.Add({row.action, row.parameter, target, ofModule});
      AppendMenuW(menu, MF_STRING | EnabledFlags(enabled), id, row.label.c_str());
    } else if (appendPopup) {
      appendPopup(menu, MakePopup(children), row);
    } else {
      AppendPopup(menu, MakePopup(children), row.label);
    }
  }
}

ui::Menu MenuBuilder::MakePopup(const MenuTree& nodes) const {
  ui::Menu popup(CreatePopupMenu());
  Fill(popup.get(), nodes);
  return popup;
}

}  // namespace menubar
