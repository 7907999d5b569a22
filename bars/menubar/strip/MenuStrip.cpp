/*
 * Keeps one menu bar attached to the control's window and tells its two owners apart by count:
 * positions below m_deviceItems are the device's, those from there on a module's. Popups are
 * inserted owner-drawn, with their labels held by m_painter, and draw requests come back through
 * OnDrawItem. The bar's height is read from the window and kept in m_height, and a change is
 * posted to the command window.
 */
#include "bars/menubar/strip/MenuStrip.h"

#include "interfaces/Messages.h"

namespace menubar {
namespace {

constexpr UINT kInitialMenu = 204;

std::optional<int> MeasureBar(HWND window) {
  MENUBARINFO info = {.cbSize = sizeof(info)};
  if (!GetMenuBarInfo(window, OBJID_MENU, 0, &info)) return std::nullopt;
  return ui::Height(info.rcBar);
}

}  // namespace

MenuStrip::MenuStrip(const ui::Window& window)
    : m_window(window),
      m_bar(LoadMenuW(com::ThisModule(), MAKEINTRESOURCEW(kInitialMenu))),
      m_deviceItems(GetMenuItemCount(Bar())) {}

void MenuStrip::Replace(ui::Menu bar) {
  // Destroyed only when the window has let go of it.
  const ui::Menu previous = std::exchange(m_bar, std::move(bar));
  m_deviceItems = GetMenuItemCount(Bar());
  Show();
}

void MenuStrip::RemoveModulePopups() {
  const int count = GetMenuItemCount(Bar());
  // From the last down, because a deletion shifts the items behind it: with 3 device items and a
  // count of 5, positions 4 and then 3 go.
  for (int position = count - 1; position >= m_deviceItems; --position)
    DeleteMenu(Bar(), position, MF_BYPOSITION);
  if (count > m_deviceItems) Redraw();
}

void MenuStrip::Show() {
  const HWND window = m_window.Handle();
  if (!window) return;
  // A window with the child style cannot have a menu bar. Without that style it could become the active
  // window in place of the application's, so it is never shown or moved with activation.
  ui::ModifyStyle(window, ~static_cast<DWORD>(WS_DISABLED | WS_VISIBLE), 0);
  SetMenu(window, Bar());
  Redraw();
  ui::Show(window, true);
  ui::Repaint(window);
  EnableWindow(window, TRUE);
}

void MenuStrip::TakeFromWindow() {
  m_commandWindow = nullptr;
  // The bar is detached before WS_CHILD returns, because a child window keeps its ID where other
  // windows keep their menu.
  if (!(ui::Style(m_window.Handle()) & WS_CHILD)) SetMenu(m_window.Handle(), nullptr);
  ui::ModifyStyle(m_window.Handle(), 0, WS_CHILD);
}

void MenuStrip::InsertDrawn(HMENU parent, int position, ui::Menu popup, const std::wstring& label,
                            bool enabled) {
  m_painter.SetLabel(popup.get(), label);
  const UINT flags =
      MF_BYPOSITION | MF_POPUP | MF_OWNERDRAW | (enabled ? MF_ENABLED : MF_GRAYED | MF_DISABLED);
  // Once inserted, the popup is destroyed along with its parent, so ownership is released; after a
  // failure it still belongs to the parameter, which destroys it.
  if (InsertMenuW(parent, position, flags, reinterpret_cast<UINT_PTR>(popup.get()), nullptr)) {
    std::ignore = popup.release();
  }
}

void MenuStrip::AppendDrawn(HMENU parent, ui::Menu popup, const std::wstring& label, bool enabled) {
  InsertDrawn(parent, GetMenuItemCount(parent), std::move(popup), label, enabled);
}

void MenuStrip::Redraw() {
  m_painter.ForgetPlaces();
  if (m_window.Handle()) DrawMenuBar(m_window.Handle());
}

std::optional<int> MenuStrip::TakeHeight() {
  const std::optional<int> height = MeasureBar(m_window.Handle());
  if (!height) return std::nullopt;
  m_height = *height;
  MoveTo(0);
  return height;
}

void MenuStrip::ReportHeight() {
  const std::optional<int> height = MeasureBar(m_window.Handle());
  // The height is stored even when no command window is set. With 19 stored and a bar of 38, this
  // posts 38 once; the next call finds 38 and stays silent.
  if (!height || std::exchange(m_height, *height) == *height || !m_commandWindow) return;
  PostMessageW(m_commandWindow, WM_COMMAND, WM_MENUHEIGHTCHANGED, *height);
}

void MenuStrip::OnSize() {
  m_painter.ForgetPlaces();
  ReportHeight();
  // The bar sits at the bottom of the room that the host gives.
  if (const auto height = MeasureBar(m_window.Handle())) {
    MoveTo(ui::Height(ui::ScreenRect(m_window.Handle())) - *height);
  }
}

void MenuStrip::MoveTo(int top) const {
  SetWindowPos(m_window.Handle(), nullptr, 0, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MenuStrip::OnDrawItem(const DRAWITEMSTRUCT& item) {
  ReportHeight();
  // For a menu item, hwndItem holds the handle of the menu that contains it, which tells a label
  // on the bar from one in an open popup.
  m_painter.Draw(item, item.hwndItem == reinterpret_cast<HWND>(Bar()));
}

}  // namespace menubar
