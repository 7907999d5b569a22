/*
 * Turns a selected tree item or an opened module into what the display area, the bars and the
 * navigation buttons show. Both ways leave the old display, show the new one and end in
 * FinishShowing; a display of the description goes through ShowDisplay, which enters its menus
 * first. Calls into the SDK may bring a shutdown with them, so session.closing is tested again
 * after them. Between Disconnect and Reconnect, selections, openings and navigation are ignored.
 */
#include "frame/displays/Presenter.h"

#include <algorithm>

#include "frame/tree/TreeLoader.h"
#include "interfaces/Messages.h"
#include "platform/ScopedValue.h"
#include "platform/com/Bstr.h"

namespace frame {

Presenter::Presenter(const Session& session, Panes& panes, CGuiPresentationModel& presentation)
    : m_session(session), m_panes(panes), m_presentation(presentation), m_menus(session), m_bars(panes) {}

void Presenter::Select(ItemKey key) {
  if (m_disconnected || key == m_lastSelection || !m_presentation.FindItemRecord(key)) return;
  const ScopedValue busy(m_busy, true);
  LeaveDisplay();
  // Noted before anything is shown, so that a selection of the same item arriving meanwhile
  // returns at the test above.
  m_lastSelection = key;
  const ItemKey shown = m_presentation.ItemToShow(key);
  if (const TreeItemRecord* record = m_presentation.FindItemRecord(shown); record->type == ITEM_MODULE) {
    ShowModule(record->id);
  } else {
    ShowItem(shown);
  }
  m_panes.navigation.FocusTree();
  // The features are those of the selected item's module, even where ItemToShow gave another item
  // to show.
  FinishShowing(m_presentation.ModuleId(key));
}

void Presenter::OpenModule(const std::wstring& moduleId) {
  if (m_disconnected) return;
  const ScopedValue busy(m_busy, true);
  LeaveDisplay();
  ForgetSelection();
  ShowModule(moduleId);
  FinishShowing(moduleId);
}

// An extern module keeps the focus; only a display of the description loses it.
void Presenter::TakeFocusFromDisplay() {
  if (m_panes.displays.CurrentModule() || !ui::Contains(m_panes.displays.Handle(), GetFocus())) return;
  m_panes.navigation.FocusTree();
  // A tree that is switched off takes no focus, and the keys would go on working a field that nobody sees.
  if (ui::Contains(m_panes.displays.Handle(), GetFocus())) SetFocus(m_session.commandWindow);
}

// The focus goes first, while the display is still active.
void Presenter::LeaveDisplay() {
  TakeFocusFromDisplay();
  m_panes.displays.DisplayActivation(false);
}

void Presenter::ShowItem(ItemKey key) {
  m_bars.Unload();
  m_currentItem = key;
  const TreeItemRecord* record = m_presentation.FindItemRecord(key);
  DisplayRequest request{.key = {m_presentation.ModuleId(key), record->displayId}};
  std::vector<const TreeItemRecord*> path = m_presentation.Ancestors(key);
  // The item's own record joins the path only after this loop, because DisplayDialog reads the
  // display's own label separately from its ancestors'.
  for (const TreeItemRecord* ancestor : path) request.ancestors.push_back(ancestor->displayId);
  path.push_back(record);

  // Nested menus A, B and again A give the path A, B, but menuId A: the fields write in the
  // innermost menu, even when it was entered further up.
  std::vector<std::wstring> menuPath;
  for (const TreeItemRecord* item : path) {
    if (!item->IsMenu()) continue;
    request.menuId = item->id;
    // A menu that lies in itself is entered already.
    if (std::ranges::find(menuPath, item->id) == menuPath.end()) menuPath.push_back(item->id);
  }
  ShowDisplay(std::move(request), menuPath);
}

// With no current item, CurrentTargets gives nothing and the navigation has no targets. An extern
// module is tried first, then the first root menu; a module with neither leaves the area empty.
void Presenter::ShowModule(const std::wstring& moduleId) {
  m_currentItem.reset();
  m_menus.LeaveAll();
  if (const auto module = FindExternModule(moduleId)) {
    m_panes.displays.Show(*module);
  } else if (const auto menus = ReadRootMenus(*m_session.model, moduleId); !menus.empty()) {
    // A module of the description opens as its tab would: with the display of its first root menu.
    const ItemInfo first = ReadItemInfo(*m_session.model, moduleId, L"", menus.front());
    ShowDisplay({.key = {moduleId, first.displayId}, .menuId = menus.front()}, {menus.front()});
  } else {
    m_panes.displays.HideCurrent();
  }
  // Comes after the display area has changed, since Load asks it for the current module and its
  // resources.
  m_bars.Load(moduleId);
}

void Presenter::ShowDisplay(DisplayRequest request, const std::vector<std::wstring>& menuPath) {
  // Entering comes first because it fetches the menu object that is looked up below.
  m_menus.Enter(menuPath);
  if (m_session.closing) return;
  request.menu = m_menus.MenuObject(request.menuId);
  // Room is made before the new display is built. With a capacity of 10, an eleventh different
  // display removes the one shown longest ago; showing a known one removes none.
  for (const DisplayKey& evicted : m_history.Visit(request.key)) m_panes.displays.Remove(evicted);
  m_panes.displays.Show(request);
}

void Presenter::FinishShowing(const std::wstring& moduleId) {
  if (m_session.closing) return;
  m_panes.navbar.EnableButtons(CurrentTargets());
  m_panes.navbar.ApplyNavbarFeatures(moduleId);
  m_panes.FitNavbar();
  m_panes.displays.DisplayActivation(true);
}

// Without a model, the stored settings are used under the given ID. With one, its ProgID and init
// string replace them, and an empty ProgID means that the module is not an extern one.
std::optional<ExternModuleSettings> Presenter::FindExternModule(const std::wstring& moduleId) const {
  ExternModuleSettings module = m_externModule.value_or(ExternModuleSettings());
  module.id = moduleId;
  if (!m_session.model) return module;
  com::Bstr progId, label, initString;
  com::Check(
      m_session.model->GetExternModule(com::Bstr(moduleId), progId.Put(), label.Put(), initString.Put()));
  module.progId = progId.Text();
  module.initString = initString.Text();
  return module.progId.empty() ? std::nullopt : std::optional(module);
}

NavigationTargets Presenter::CurrentTargets() {
  if (!m_currentItem) return {};
  com::Bstr first, previous, next, last, home;
  com::Check(m_session.model->GetDisplayButtonNav(
      com::Bstr(m_presentation.ModuleId(*m_currentItem)),
      com::Bstr(m_presentation.FindItemRecord(*m_currentItem)->displayId), first.Put(), previous.Put(),
      next.Put(), last.Put(), home.Put()));
  NavigationTargets targets = {{command::kGoStart, first.Text()},
                               {command::kGoBack, previous.Text()},
                               {command::kGoForward, next.Text()},
                               {command::kGoLast, last.Text()},
                               {command::kGoHome, home.Text()}};
  // Only real targets stay, so a command's presence in the map tells whether it leads anywhere.
  std::erase_if(targets, [](const auto& target) { return target.second.empty(); });
  return targets;
}

void Presenter::Navigate(UINT command) {
  const NavigationTargets targets = CurrentTargets();
  if (m_disconnected || !targets.contains(command)) return;
  // The targets are display IDs, which count only within the current item's module. A non-empty
  // map also proves that m_currentItem is set. Nothing is shown from here; the tree is asked to
  // select the item.
  const auto key = m_presentation.FindItemByDisplay(m_currentItem->module, targets.at(command));
  const bool forward = command == command::kGoForward || command == command::kGoLast;
  if (key) m_presentation.Tree()->SelectTreeItem(key->module, key->item, forward);
}

void Presenter::OnLanguageChange() {
  // The displays go first: extern modules load their library for the new language there, and the
  // bars are then built from it.
  m_panes.displays.OnLanguageIDChange();
  m_bars.Reload();
}

void Presenter::Disconnect() {
  // Again before the reconnection, which waits for the SDK to return, there is no module to remember anew.
  if (!std::exchange(m_disconnected, true)) m_moduleToReopen = m_bars.ModuleId();
  // The module's ID has to be remembered before this, which resets it.
  m_bars.Unload();
  m_panes.displays.RemoveAll();
}

void Presenter::LeaveMenus() {
  if (!m_session.closing) return m_menus.LeaveAll();  // the SDK's menu objects serve again at reconnection
  // A write of the menu bar that Shutdown interrupts has entered its menu inside ours, which is left first.
  m_panes.menuBar.Disconnect();
  m_menus.Close();
}

void Presenter::Reconnect() {
  // Cleared first, since OpenModule and Select return at once while it is set.
  m_disconnected = false;
  ForgetSelection();
  if (const auto moduleId = std::exchange(m_moduleToReopen, std::nullopt)) {
    // A module that was open takes precedence; otherwise the menu of the last shown item is
    // selected, not the item itself.
    OpenModule(*moduleId);
  } else if (const auto menu = m_currentItem ? m_presentation.MenuOf(*m_currentItem) : std::nullopt) {
    const auto tree = m_presentation.Tree();
    tree->SetActiveModule(menu->module);
    Select(*menu);
    // Follows Select, so that if the tree reports this selection back, it is already the last one
    // and nothing is shown twice.
    tree->SelectTreeItem(menu->module, menu->item, FALSE);
  }
}

}  // namespace frame
