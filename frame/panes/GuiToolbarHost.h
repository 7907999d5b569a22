// The pane of two toolbars: that of the frame and the device, and beside it that of the shown extern module.
#pragma once

#include "frame/ModuleResources.h"
#include "frame/Session.h"
#include "frame/panes/Toolbar.h"
#include "frame/rules/Settings.h"
#include "platform/ui/Dialog.h"

namespace frame {

class CGuiToolbarHost : public ui::Dialog {
 public:
  explicit CGuiToolbarHost(const Session& session);
  void Close();

  // Without a model the device's toolbar stays hidden.
  void LoadDTMToolbar();
  void AddUIHelpButton(int image);
  void EnableToggles(const Toggles& enabled);
  void CheckButton(UINT command, bool checked) { m_device.Check(command, checked); }

  void LoadModuleToolbar(const ModuleResources& resources);
  void ClearModuleToolbar();

  void UpdateWriteHandling();
  void SetDisabledFunctionIDs(const std::wstring& ids);
  void OnConnectionStatusChange();

 private:
  void OnInitDialog() override;
  ui::Result OnMessage(const ui::Message& message) override;
  void LayOut();

  const Session& m_session;
  Toolbar m_module;
  Toolbar m_device;
  bool m_deviceShown = false;
};

}  // namespace frame
