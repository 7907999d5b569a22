/*
 * Moves the popups of a loaded menu resource onto the strip's bar and remembers their command IDs,
 * so that Refresh can later ask the target for their states and set them on the items. Clear has
 * to run before another Load, because Load adds to the list of commands. Translate uses the
 * accelerator table from the same library.
 */
#include "bars/menubar/ExternMenu.h"

namespace menubar {
namespace {

constexpr int kMaxLabel = 1024;
constexpr UINT kLastKeyMessage = 0x108;

std::wstring LabelAt(HMENU menu, int position) {
  std::wstring label(kMaxLabel + 1, L'\0');
  label.resize(GetMenuStringW(menu, position, label.data(), kMaxLabel + 1, MF_BYPOSITION));
  return label;
}

}  // namespace

void ExternMenu::Load(HINSTANCE library, UINT menuId, UINT acceleratorId) {
  const ui::Menu menu(LoadMenuW(library, MAKEINTRESOURCEW(menuId)));
  for (int position = 0; menu && position < GetMenuItemCount(menu.get());) {
    const HMENU popup = GetSubMenu(menu.get(), position);
    const std::wstring label = LabelAt(menu.get(), position);
    // Removing an item moves the next one to the same position, so the position advances only when
    // nothing was removed. The popup is detached, not destroyed.
    if (popup && RemoveMenu(menu.get(), position, MF_BYPOSITION)) {
      CollectCommands(popup);
      m_strip.AppendDrawn(m_strip.Bar(), ui::Menu(popup), label);
    } else {
      ++position;
    }
  }
  m_accelerators = LoadAcceleratorsW(library, MAKEINTRESOURCEW(acceleratorId));
}

void ExternMenu::CollectCommands(HMENU popup) {
  for (int position = 0; position < GetMenuItemCount(popup); ++position) {
    // Submenus are tested first, as they have no command ID; separators give 0.
    if (const HMENU inner = GetSubMenu(popup, position)) {
      CollectCommands(inner);
    } else if (const UINT id = GetMenuItemID(popup, position); id != 0) {
      m_commands.push_back(id);
    }
  }
}

void ExternMenu::Clear() {
  m_commands.clear();
  m_accelerators = nullptr;
  m_target.Release();
}

void ExternMenu::Refresh() const {
  m_target.QueryStates(m_commands, [&](UINT command, bars::CommandState state) {
    EnableMenuItem(m_strip.Bar(), command, MF_BYCOMMAND | (state.enabled ? MF_ENABLED : MF_GRAYED));
    CheckMenuItem(m_strip.Bar(), command, MF_BYCOMMAND | (state.checked ? MF_CHECKED : MF_UNCHECKED));
  });
}

bool ExternMenu::Translate(HWND window, MSG& message) const {
  const bool isKey = message.message >= WM_KEYFIRST && message.message <= kLastKeyMessage;
  return isKey && m_accelerators && TranslateAcceleratorW(window, m_accelerators, &message);
}

}  // namespace menubar
