// The pane of the header. It chooses between the online and the offline fields, and builds the header anew
// when the connection changes that choice.
#pragma once

#include "frame/Session.h"
#include "frame/panes/PaneHost.h"
#include "frame/rules/HeaderMode.h"
#include "frame/rules/Settings.h"
#include "interfaces/Header.h"

namespace frame {

class CGuiHeaderHost : public PaneHost<IHeaderControl> {
 public:
  explicit CGuiHeaderHost(const Session& session);

  void InitializeHeader(const std::wstring& moduleId, const HeaderLook& look);
  void OnConnectionStatusChange();
  void Connect();
  void Disconnect(bool mayReconnect);

  void OnLanguageIDChange();
  void UpdateLock();
  int GetNeededHeight() const;

 private:
  bool WantsOnline() const;
  void InitializeControl();
  void TellMode(IHeaderControl& header) const;

  const Session& m_session;
  std::wstring m_moduleId;
  HeaderLook m_look;
  HeaderRefs m_refs;
  bool m_online = false;     // the fields that the control was initialised for
  bool m_connected = false;  // it has them
};

}  // namespace frame
