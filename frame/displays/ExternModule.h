// An outside control that fills the display area, and its resource library.
#pragma once

#include <optional>

#include "frame/ModuleResources.h"
#include "frame/Session.h"
#include "frame/panes/HostedControl.h"
#include "frame/rules/Settings.h"
#include "platform/ui/Handles.h"

namespace frame {

class ExternModule {
 public:
  explicit ExternModule(const Session& session) : m_session(session) {}
  ExternModule(const ExternModule&) = delete;
  ~ExternModule() { Disconnect(); }

  // In a hidden window. False when the ProgID gives no module.
  bool Host(HWND parent, const ExternModuleSettings& settings);
  // After Host: the module has not heard of a lock that came before or during it.
  void ApplyRestrictions();
  // Also inside one of Host's calls, which then goes on with the window: the module hears nothing more after
  // it. Again while that is under way, it tells the module once more, which then ends what is left.
  void Shutdown();
  // Shutdown, and the window goes.
  void Disconnect();
  void OnLanguageIDChange();

  // Null once it is disconnected.
  com::Ptr<ISDKModule> Control() const { return m_control.Get(); }
  HWND Handle() const { return m_control.Handle(); }
  HWND ControlWindow() const { return m_control.ControlWindow(); }
  // Nothing without a library. They last until the next language change.
  std::optional<ModuleResources> Resources() const;

 private:
  void LoadResources();

  const Session& m_session;
  ui::Library m_library;  // before the control, whose windows may come from it
  HostedControl<ISDKModule> m_control;
  ModuleResources m_resources;
  bool m_shutDown = false;
  bool m_shutDownReturned = false;
};

}  // namespace frame
