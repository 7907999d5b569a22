// One display of the description, from its build to its disconnection.
#pragma once

#include <compare>
#include <string>
#include <vector>

#include "frame/Session.h"
#include "frame/panes/HostedControl.h"
#include "interfaces/DisplayDlg.h"

namespace frame {

// A display ID means something only inside its module.
struct DisplayKey {
  std::wstring moduleId;
  std::wstring displayId;
  auto operator<=>(const DisplayKey&) const = default;
};

struct DisplayRequest {
  DisplayKey key;
  std::vector<std::wstring> ancestors;  // the displays of the tree items above, from the top
  std::wstring menuId;
  com::Ptr<IUnknown> menu;  // the SDK's object for that menu, in which the fields write
};

class DisplayDialog {
 public:
  DisplayDialog(const Session& session, const DisplayRequest& request);
  DisplayDialog(const DisplayDialog&) = delete;
  ~DisplayDialog() { Disconnect(); }

  // In a hidden window. False without the control; throws when a call fails.
  bool Build(HWND parent, long style);
  // After Build: a permission or a lock that changed during it has not reached the control.
  void ApplyRestrictions();
  // Also destroys the window.
  void Disconnect();
  void OnLanguageIDChange();

  // Null once it is disconnected.
  com::Ptr<IDisplayDlgControl> Control() const { return m_control.Get(); }
  HWND Handle() const { return m_control.Handle(); }
  HWND ControlWindow() const { return m_control.ControlWindow(); }
  const std::wstring& Label() const { return m_label; }
  // The SDK's object of the menu in which its fields write.
  const com::Ptr<IUnknown>& Menu() const { return m_request.menu; }

 private:
  void ReadDisplayInfo();

  const Session& m_session;
  DisplayRequest m_request;
  HostedControl<IDisplayDlgControl> m_control;
  std::wstring m_label;
  DisplayType m_type = DISPLAY_CUSTOM;
};

}  // namespace frame
