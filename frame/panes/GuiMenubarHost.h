// The pane of the menu bar. A menu that cannot be loaded is simply missing.
#pragma once

#include <optional>

#include "frame/ModuleResources.h"
#include "frame/Session.h"
#include "frame/panes/PaneHost.h"
#include "interfaces/MenuBar.h"

namespace frame {

class CGuiMenubarHost : public PaneHost<IMenuBarCtrl> {
 public:
  explicit CGuiMenubarHost(const Session& session);

  void Initialize();
  void Disconnect();

  // Replaces all menus by those of the device. Gives the height that the bar measured, 0 when it has no
  // items, or nothing when it was not loaded or not measured. Once the frame is closing, the device's are not
  // built again, but the bar lets go of the module's commands, which it would go on asking and sending after
  // the module's Shutdown.
  std::optional<int> LoadDtmMenu();
  // These add a module's menus: from the description, or from its resource library.
  void LoadModuleMenu(const std::wstring& moduleId);
  void LoadModuleMenu(const ModuleResources& resources);

  void UpdateWriteHandling();
  // True when the key was an accelerator of the module's menu.
  bool ForwardAccelerator(MSG& message) const;

 private:
  const Session& m_session;
};

}  // namespace frame
