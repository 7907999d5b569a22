#include "frame/panes/GuiMenubarHost.h"

#include "frame/Resources.h"
#include "interfaces/Messages.h"
#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"

namespace frame {

CGuiMenubarHost::CGuiMenubarHost(const Session& session)
    : PaneHost(IDD_MENUBAR_HOST, progid::kMenuBar), m_session(session) {}

void CGuiMenubarHost::Initialize() {
  const auto bar = Control();
  if (!bar) return;
  com::Check(bar->Initialize(m_session.model.Get(), m_session.manager.Get(), m_session.channel));
  UpdateWriteHandling();
}

void CGuiMenubarHost::Disconnect() {
  if (const auto bar = Control()) bar->Disconnect();
}

std::optional<int> CGuiMenubarHost::LoadDtmMenu() {
  constexpr long kNotMeasured = -1;  // the bar leaves the height as it is when it cannot measure itself
  long height = kNotMeasured;
  const auto bar = Control();
  if (bar && m_session.closing) bar->RemoveModuleMenu(nullptr);
  if (bar && !m_session.closing) {
    bar->LoadDtmMenu(m_session.model.Get(), ui::ToLong(m_session.commandWindow), &height);
  }
  return height >= 0 ? std::optional<int>(height) : std::nullopt;
}

void CGuiMenubarHost::LoadModuleMenu(const std::wstring& moduleId) {
  if (const auto bar = Control()) {
    bar->LoadModuleMenu(m_session.model.Get(), ui::ToLong(m_session.commandWindow), com::Bstr(moduleId));
  }
}

void CGuiMenubarHost::LoadModuleMenu(const ModuleResources& resources) {
  if (const auto bar = Control()) {
    bar->LoadModuleMenuH(resources.menuId, resources.acceleratorId, resources.library,
                         resources.commands.Get());
  }
}

void CGuiMenubarHost::UpdateWriteHandling() {
  if (const auto bar = Control()) bar->SetDTMWriteHandling(m_session.writable);
}

bool CGuiMenubarHost::ForwardAccelerator(MSG& message) const {
  long window = 0;
  if (const auto bar = Control()) bar->GetControlWindow(&window);
  return window && SendMessageW(ui::ToWindow(window), WM_COMMAND, WM_KX_ACCELERATOR,
                                reinterpret_cast<LPARAM>(&message));
}

}  // namespace frame
