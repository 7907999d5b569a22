// The display area. It keeps the displays and the extern modules that were built, shows one of them, and
// passes the frame's requests to all. One that fails a request does not keep it from the others.
#pragma once

#include <map>
#include <memory>

#include "frame/displays/DisplayDialog.h"
#include "frame/displays/ExternModule.h"
#include "frame/panes/GuiDisplayNavbarHost.h"
#include "platform/com/Variant.h"

namespace frame {

class CGuiDisplayHost : public ui::Dialog {
 public:
  CGuiDisplayHost(const Session& session, CGuiDisplayNavbarHost& navbar);

  // These build what is not cached yet. When that fails, the area is left empty.
  void Show(const DisplayRequest& request);
  void Show(const ExternModuleSettings& settings);
  void HideCurrent();
  void Remove(const DisplayKey& key);
  void RemoveAll();

  // The window of the shown control; null when there is none.
  HWND CurrentControlWindow() const;
  // Null unless an extern module is shown.
  const ExternModule* CurrentModule() const { return m_currentModule.get(); }
  // For the shown display of the description.
  void DisplayActivation(bool active);
  void MouseWheel(WPARAM wParam, LPARAM lParam);

  // For all. What has changed is in the session.
  void OnConnectionStatusChange();
  void OnLanguageIDChange();
  void UpdateWriteHandling();
  void UpdateLock(bool all);
  void ShowPictures(bool show);

  // For the extern modules.
  void NotifyModules(long first, long second);
  long QueryModules(long question);
  long QueryModuleState();
  // Those with a resource library, in the order of their IDs.
  std::vector<com::Variant> HostedModules() const;

 private:
  ui::Result OnMessage(const ui::Message& message) override;
  HWND CurrentWindow() const;
  com::Ptr<IDisplayDlgControl> CurrentDialog() const;
  void ShowCurrent();

  const Session& m_session;
  CGuiDisplayNavbarHost& m_navbar;
  // Shared, so that one that is being called outlives its removal.
  std::map<DisplayKey, std::shared_ptr<DisplayDialog>> m_dialogs;
  std::map<std::wstring, std::shared_ptr<ExternModule>> m_modules;
  // At most one of the two is set.
  std::shared_ptr<DisplayDialog> m_currentDialog;
  std::shared_ptr<ExternModule> m_currentModule;
  // Taken from the cache, and not disconnected yet.
  std::vector<std::shared_ptr<DisplayDialog>> m_removingDialogs;
  std::vector<std::shared_ptr<ExternModule>> m_removingModules;
  // While it is being built, and not cached yet.
  std::shared_ptr<DisplayDialog> m_buildingDialog;
  std::shared_ptr<ExternModule> m_buildingModule;
  long m_style = 0;
};

}  // namespace frame
