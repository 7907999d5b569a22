#include "frame/panes/GuiToolbarHost.h"

#include <algorithm>

#include "frame/Resources.h"
#include "interfaces/Messages.h"
#include "platform/com/Bstr.h"

namespace frame {
namespace {

constexpr int kOn = TBSTATE_ENABLED | TBSTATE_CHECKED;
constexpr ToolbarButton kFrameButtons[] = {
    {12, command::kToggleTree, L"toolBarToggleTree", kOn, TBSTYLE_CHECK},
    {13, command::kToggleHeader, L"toolBarToggleHeader", kOn, TBSTYLE_CHECK},
    {14, command::kTogglePictures, L"toolBarTogglePictures", kOn, TBSTYLE_CHECK},
    kSeparator,
    {10, command::kDeviceHelp, L"toolBarDtmHelp", TBSTATE_ENABLED},
};
constexpr ToolbarButton kPlaceholder[] = {{.command = 32768, .state = TBSTATE_HIDDEN}};

}  // namespace

CGuiToolbarHost::CGuiToolbarHost(const Session& session) : Dialog(IDD_TOOLBAR_HOST), m_session(session) {}

void CGuiToolbarHost::OnInitDialog() {
  m_module.Create(Handle());
  m_device.Create(Handle());
  ClearModuleToolbar();
  m_device.Fill(IDB_TOOLBAR, kFrameButtons, m_session.commandWindow);
  LayOut();
}

void CGuiToolbarHost::Close() {
  m_device.Destroy();
  m_module.Destroy();
  Destroy();
}

ui::Result CGuiToolbarHost::OnMessage(const ui::Message& message) {
  if (message.id != WM_SIZE) return ui::kUnhandled;
  LayOut();
  return 0;
}

void CGuiToolbarHost::LayOut() {
  const RECT client = ui::ClientRect(Handle());
  const LONG split = m_deviceShown ? m_device.Width() : 0;
  ui::Show(m_device.Handle(), m_deviceShown);
  if (m_deviceShown) ui::Move(m_device.Handle(), {0, 0, split, client.bottom});
  ui::Move(m_module.Handle(), {split, 0, std::max(split, client.right), client.bottom});
}

void CGuiToolbarHost::LoadDTMToolbar() {
  if (const auto toolbar = m_device.Get()) {
    toolbar->LoadDTMToolbar(m_session.model.Get(), ui::ToLong(m_session.commandWindow));
  }
  m_deviceShown = static_cast<bool>(m_session.model);
  LayOut();
}

void CGuiToolbarHost::AddUIHelpButton(int image) {
  m_device.Add({image, command::kUiHelp, L"toolBarUIHelp", TBSTATE_ENABLED}, m_session.commandWindow);
  LayOut();
}

void CGuiToolbarHost::EnableToggles(const Toggles& enabled) {
  m_device.Enable(command::kToggleTree, enabled.tree);
  m_device.Enable(command::kToggleHeader, enabled.header);
  m_device.Enable(command::kTogglePictures, enabled.pictures);
}

void CGuiToolbarHost::LoadModuleToolbar(const ModuleResources& resources) {
  if (const auto toolbar = m_module.Get()) {
    toolbar->LoadModuleToolbar(resources.toolbarId, resources.library, ui::ToLong(m_session.commandWindow),
                               resources.commands.Get(), !m_deviceShown);
  }
}

void CGuiToolbarHost::ClearModuleToolbar() {
  LoadModuleToolbar({});  // lets go of the module, whose commands the toolbar would go on polling
  m_module.Fill(IDB_MODULE_TOOLBAR, kPlaceholder, nullptr);
}

void CGuiToolbarHost::UpdateWriteHandling() {
  if (const auto toolbar = m_device.Get()) toolbar->SetDTMWriteHandling(m_session.writable);
}

void CGuiToolbarHost::SetDisabledFunctionIDs(const std::wstring& ids) {
  if (const auto toolbar = m_device.Get()) toolbar->SetDisabledFunctionIDs(com::Bstr(ids));
}

void CGuiToolbarHost::OnConnectionStatusChange() {
  if (const auto toolbar = m_device.Get()) {
    toolbar->OnConnectionStatusChange(com::Bstr(m_session.busId), m_session.status);
  }
}

}  // namespace frame
