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
  module->OnConnectionStatusChange(com::Bstr(m_session.busId), m_session.status);
  module->SetLanguage(com::Bstr(m_session.language));
  module->Initialize(com::Bstr(settings.id), m_session.functionId, com::Bstr(settings.initString),
                     m_session.manager.Get());
  LoadResources();
  return true;
}

void ExternModule::ApplyRestrictions() {
  if (m_session.lock != Lock::None) Control()->LockGUI();
}

void ExternModule::Disconnect() {
  if (const auto module = Control()) module->Shutdown();
  m_resources = {};
  m_control.Destroy();
}

void ExternModule::OnLanguageIDChange() {
  if (const auto module = Control()) module->SetLanguage(com::Bstr(m_session.language));
  LoadResources();
}

void ExternModule::LoadResources() {
  const auto gui = com::Query<ISDKModuleGui>(Control());
  const auto service = com::Query<ISDKDisplayService>(gui);
  const std::wstring path = service ? LibraryPath(*service, m_session.language) : L"";
  if (path.empty()) return;
  m_library.reset(LoadLibraryW(path.c_str()));
  m_resources.library = reinterpret_cast<LONG_PTR>(m_library.get());
  if (!m_library) return;

  unsigned int id = 0;
  if (SUCCEEDED(gui->GetMenuID(&id))) m_resources.menuId = id;
  if (SUCCEEDED(gui->GetAcceleratorID(&id))) m_resources.acceleratorId = id;
  if (SUCCEEDED(gui->GetToolbarID(&id))) m_resources.toolbarId = id;
  m_resources.commands = com::Query<ISDKGuiCommand>(gui);
}

std::optional<ModuleResources> ExternModule::Resources() const {
  return m_resources.library ? std::optional(m_resources) : std::nullopt;
}

}  // namespace frame
