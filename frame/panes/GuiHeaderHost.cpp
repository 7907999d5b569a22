#include "frame/panes/GuiHeaderHost.h"

#include "frame/Resources.h"
#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"

namespace frame {
namespace {

constexpr long kHeaderToolbarResource = 202;

}  // namespace

CGuiHeaderHost::CGuiHeaderHost(const Session& session)
    : PaneHost(IDD_HEADER_HOST, progid::kHeader), m_session(session) {}

void CGuiHeaderHost::InitializeHeader(const std::wstring& moduleId, const HeaderLook& look) {
  m_moduleId = moduleId;
  m_look = look;
  com::Bstr offline, online;
  if (m_session.model) {
    com::Check(m_session.model->GetHeaderRefs(com::Bstr(moduleId), offline.Put(), online.Put()));
  }
  m_refs = HeaderRefs(offline.Text(), online.Text());
  InitializeControl();
}

bool CGuiHeaderHost::WantsOnline() const {
  return m_refs.ShowsOnline(m_session.IsOnlineFunction(), m_session.status == kConnected);
}

void CGuiHeaderHost::InitializeControl() {
  m_online = WantsOnline();
  const auto header = Control();
  if (!header || m_session.closing) return;
  const long commandWindow = ui::ToLong(m_session.commandWindow);
  com::Check(header->SetResourceInstance(ResourceInstance(), commandWindow, kHeaderToolbarResource));
  com::Check(header->Initialize(m_session.model.Get(), m_session.manager.Get(), m_session.processing.Get(),
                                m_online, commandWindow, m_look.leftLogoOnTop, m_look.rightLogoOnTop,
                                m_look.backgroundColor, com::Bstr(m_moduleId), m_session.functionId));
  m_connected = true;
  TellMode(*header);
}

// Called for new fields, which also have to learn of a lock that is older than they are.
void CGuiHeaderHost::TellMode(IHeaderControl& header) const {
  com::Check(m_online ? header.SetOnline() : header.SetOffline());
  if (m_session.lock == Lock::All) com::Check(header.LockGUI());
}

void CGuiHeaderHost::OnConnectionStatusChange() {
  if (WantsOnline() == m_online) return;
  Disconnect(false);
  CreateControl();
  InitializeControl();
}

// With the fields that the connection that has come back calls for, as the module's references choose them;
// without references those of the online function. A header that was made anew while the connection was
// away has its fields already, and OnConnectionStatusChange replaces them when they are the other mode's.
void CGuiHeaderHost::Connect() {
  const auto header = Control();
  if (!header || m_connected) return;
  m_online = WantsOnline();
  com::Check(header->Connect(m_online));
  m_connected = true;
  TellMode(*header);
}

void CGuiHeaderHost::Disconnect(bool mayReconnect) {
  m_connected = false;
  if (const auto header = Control()) header->Disconnect(mayReconnect);
}

void CGuiHeaderHost::OnLanguageIDChange() {
  if (const auto header = Control()) header->OnLanguageIDChange(m_session.model.Get());
}

void CGuiHeaderHost::UpdateLock() {
  if (const auto header = Control()) m_session.lock == Lock::All ? header->LockGUI() : header->UnlockGUI();
}

int CGuiHeaderHost::GetNeededHeight() const {
  long height = 0;
  if (const auto header = Control()) header->GetNeededHeight(&height);
  return height;
}

}  // namespace frame
