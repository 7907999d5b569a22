#include "frame/manager/StartUp.h"

#include "dispbase/model/ModelQueries.h"
#include "frame/tree/TreeLoader.h"
#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"
#include "support/rules/DeviceFiles.h"

namespace frame {
namespace {

int ChannelFor(bool online) { return online ? dispbase::kOnlineChannel : dispbase::kOfflineChannel; }

}  // namespace

HRESULT StartUp::Run(const std::wstring& directory, HWND progress) {
  auto& [session, panes, presentation, presenter, help] = m_pieces;
  if (!session.manager) return E_FAIL;
  if (const auto& module = m_settings.externModule) {
    session.channel = ChannelFor(module->requiresOnline);
    presenter.SetExternModule(*module);
    panes.HideNavbar();
    m_shown = {false, false, false};
  } else if (const HRESULT result = com::Guard([&] { LoadModel(directory, progress); }); FAILED(result)) {
    return result;
  }
  if (const auto tree = panes.navigation.Control()) tree->SetStatus(static_cast<short>(session.channel));

  const HRESULT result = com::Guard([&] { FillPanes(); });
  panes.ShowPictures(m_shown.pictures);
  panes.ShowHeader(m_shown.header);
  panes.ShowTree(m_shown.tree);
  return result;
}

void StartUp::LoadModel(const std::wstring& directory, HWND progress) {
  auto& [session, panes, presentation, presenter, help] = m_pieces;
  const std::wstring normalized = NormalizeDirectory(directory);
  // Else the root of the current drive would be read.
  if (IsNoDirectory(normalized)) throw com::Error(E_FAIL);
  // The model judges its files when it is asked, and some answers are opened much later, after a file dialog
  // may have moved the current directory: a relative directory is taken where it is now, once.
  const std::wstring folder = files::FullPath(normalized);
  if (folder.empty()) throw com::Error(E_FAIL);
  const auto model = com::Create<IGuiXmlModel>(progid::kModel);
  if (model->Initialize(com::Bstr(folder), com::Bstr(m_settings.descriptionFile),
                        com::Bstr(m_settings.localizedFile), com::Bstr(session.language), session.functionId,
                        ui::ToLong(progress)) != S_OK) {
    throw com::Error(E_FAIL);
  }
  EndIfClosing();
  com::Check(model->SetSDKInitialization(com::Bstr(session.initString)));
  session.model = model;
  help.ReadPaths();

  if (const auto tree = panes.navigation.Control()) {
    com::Check(tree->Initialize(model.Get(), session.manager.Get()));
    com::Check(tree->SetCmdHandlerWnd(ui::ToLong(session.commandWindow)));
    presentation.SetNavigationCtrl(tree);
  }
  panes.navbar.UpdateTexts();
  long online = 0;
  com::Check(model->GetFunctionIdIsOnline(&online));
  session.channel = ChannelFor(online != 0);
}

void StartUp::FillPanes() {
  auto& [session, panes, presentation, presenter, help] = m_pieces;
  if (m_settings.menuBar) panes.CreateMenuBar();
  panes.toolbar.LoadDTMToolbar();
  EndIfClosing();
  const std::wstring moduleId = OpenStartModule();
  EndIfClosing();

  IGuiXmlModel* model = session.model.Get();
  const StartFeatures features = ReadStartFeatures(
      [&](std::wstring_view name) { return dispbase::ModuleFeature(model, moduleId, name); });
  if (features.uiHelpImage) panes.toolbar.AddUIHelpButton(*features.uiHelpImage);
  panes.header.InitializeHeader(moduleId, features.header);
  EndIfClosing();
  if (!model) return;

  m_shown = features.shown;
  panes.toolbar.EnableToggles(features.switchable);
  if (features.maxCachedDisplays) presenter.SetMaxCachedDisplays(*features.maxCachedDisplays);
  panes.navigation.ExpandTreePath(m_settings.startupMenuPath);
}

// Gives the module whose features hold for the whole frame; empty when there is none.
std::wstring StartUp::OpenStartModule() {
  auto& [session, panes, presentation, presenter, help] = m_pieces;
  if (m_settings.externModule) {
    presenter.OpenModule(m_settings.externModule->id);
    return L"";
  }
  if (!ReadModules(*session.model, true).empty()) return presentation.LoadModules().value_or(L"");
  const std::vector<TabModuleRow> others = ReadModules(*session.model, false);
  if (others.empty()) return L"";
  presenter.OpenModule(others.front().id);
  return others.front().id;
}

void StartUp::EndIfClosing() const {
  if (m_pieces.session.closing) throw com::Error(E_ABORT);
}

}  // namespace frame
