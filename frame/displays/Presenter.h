// Decides what the display area shows: the display of the selected tree item, or a module.
#pragma once

#include "frame/displays/DisplayHistory.h"
#include "frame/displays/EnteredMenus.h"
#include "frame/displays/ModuleBars.h"
#include "frame/tree/GuiPresentationModel.h"

namespace frame {

class Presenter {
 public:
  Presenter(const Session& session, Panes& panes, CGuiPresentationModel& presentation);

  void SetMaxCachedDisplays(size_t displays) { m_history.SetCapacity(displays); }
  // The module that the init string names, which the model is then not asked about.
  void SetExternModule(const ExternModuleSettings& module) { m_externModule = module; }

  // Neither may be called while the other, or itself, is at work.
  void Select(ItemKey key);
  void OpenModule(const std::wstring& moduleId);
  bool IsBusy() const { return m_busy; }
  // The next selection counts even if it is of the same item.
  void ForgetSelection() { m_lastSelection.reset(); }
  // A field ends its input when it loses the focus, and that must happen while its menu is still entered.
  void TakeFocusFromDisplay();

  // Selects the item to which a button of the navigation bar leads, if any.
  void Navigate(UINT command);
  void OnLanguageChange();

  // Removes all displays. Nothing is shown until Reconnect, which brings back the module or the menu that was
  // open. The menus stay entered until LeaveMenus, so that the tree's observers can end first.
  void Disconnect();
  void LeaveMenus();
  void Reconnect();

 private:
  void LeaveDisplay();
  void ShowItem(ItemKey key);
  void ShowModule(const std::wstring& moduleId);
  void ShowDisplay(DisplayRequest request, const std::vector<std::wstring>& menuPath);
  void FinishShowing(const std::wstring& moduleId);
  std::optional<ExternModuleSettings> FindExternModule(const std::wstring& moduleId) const;
  NavigationTargets CurrentTargets();

  const Session& m_session;
  Panes& m_panes;
  CGuiPresentationModel& m_presentation;
  DisplayHistory m_history;
  EnteredMenus m_menus;
  ModuleBars m_bars;
  std::optional<ExternModuleSettings> m_externModule;

  std::optional<ItemKey> m_lastSelection;
  std::optional<ItemKey> m_currentItem;  // whose display is shown
  std::optional<std::wstring> m_moduleToReopen;
  bool m_busy = false;
  bool m_disconnected = false;
};

}  // namespace frame
