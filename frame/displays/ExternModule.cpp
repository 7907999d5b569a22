#include "frame/displays/ExternModule.h"

#include "platform/com/Bstr.h"

namespace frame {
namespace {

std::wstring LibraryPath(ISDKDisplayService& service, const std::wstring& language) {
  com::Bstr path;
  service.GetResourceLibrary(com::Bstr(language), path.Put());
  // A string ID in place of a text must not be freed.
  return IS_INTRESOURCE(static_cast<BSTR>(path)) ? ui::TextOrResource(path.Detach()) : path.Text();
}

}  // namespace

bool ExternModule::Host(HWND parent, const ExternModuleSettings& settings) {
  m_control.Create(parent, settings.progId, {}, WS_CHILD);
  const auto module = Control();
  if (!module) return false;
  // The frame may be shut down inside any of these calls, or lose the connection, and the module then
  // hears nothing more; also while the control was being made.
  if (!m_shutDown) module->OnConnectionStatusChange(com::Bstr(m_session.busId), m_session.status);
  if (!m_shutDown) module->SetLanguage(com::Bstr(m_session.language));
  if (!m_shutDown) {
    module->Initialize(com::Bstr(settings.id), m_session.functionId, com::Bstr(settings.initString),
                       m_session.manager.Get());
  }
  if (!m_shutDown) LoadResources();
  return !m_shutDown;
}

void ExternModule::ApplyRestrictions() {
  if (m_session.lock != Lock::None) Control()->LockGUI();
}

// Told again while its Shutdown is under way, the module ends what is left; once one has returned, never.
void ExternModule::Shutdown() {
  m_shutDown = true;
  const auto module = Control();
  if (!module || m_shutDownReturned) return;
  module->Shutdown();
  m_shutDownReturned = true;
}

void ExternModule::Disconnect() {
  Shutdown();
  m_resources = {};
  m_control.Destroy();
}

void ExternModule::OnLanguageIDChange() {
  const auto module = Control();
  if (!module || m_shutDown) return;
  module->SetLanguage(com::Bstr(m_session.language));
  if (!m_shutDown) LoadResources();
}

void ExternModule::LoadResources() {
  const auto gui = com::Query<ISDKModuleGui>(Control());
  const auto service = com::Query<ISDKDisplayService>(gui);
  const std::wstring path = service ? LibraryPath(*service, m_session.language) : L"";
  if (path.empty() || m_shutDown) return;
  m_library.reset(LoadLibraryW(path.c_str()));
  m_resources.library = reinterpret_cast<LONG_PTR>(m_library.get());
  if (!m_library) return;

  unsigned int id = 0;
  if (SUCCEEDED(gui->GetMenuID(&id))) m_resources.menuId = id;
  if (!m_shutDown && SUCCEEDED(gui->GetAcceleratorID(&id))) m_resources.acceleratorId = id;
  if (!m_shutDown && SUCCEEDED(gui->GetToolbarID(&id))) m_resources.toolbarId = id;
  if (m_shutDown) {
    m_resources = {};
    return;
  }
  m_resources.commands = com::Query<ISDKGuiCommand>(gui);
}

std::optional<ModuleResources> ExternModule::Resources() const {
  return m_resources.library ? std::optional(m_resources) : std::nullopt;
}

}  // namespace frame
