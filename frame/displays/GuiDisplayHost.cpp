#include "frame/displays/GuiDisplayHost.h"

#include <algorithm>

#include "frame/Resources.h"
#include "platform/com/Bstr.h"

namespace frame {
namespace {

constexpr long kStylePicturesHidden = 1;
// The range of a module's answers; the smallest one counts.
constexpr long kNoObjection = 4;
constexpr long kFinalAnswer = 1;

// By value: a call may change the cache.
template <class Cache, class Call>
void ForEachControl(Cache cache, Call call) {
  for (const auto& [key, entry] : cache) {
    if (const auto control = entry->Control()) call(*control);
  }
}

template <class Cache, class Ask>
long SmallestAnswer(const Cache& modules, Ask ask) {
  long smallest = kNoObjection;
  ForEachControl(modules, [&](ISDKModule& module) {
    long answer = kNoObjection;
    if (smallest != kFinalAnswer) ask(module, &answer);
    smallest = std::min(smallest, answer);
  });
  return smallest;
}

// The cached entry, or a new one for which `build` answers true; else null. `building` holds the new one
// meanwhile, so that it can be disconnected before it is cached.
template <class Key, class Entry, class Build, class... Arguments>
std::shared_ptr<Entry> FindOrBuild(std::map<Key, std::shared_ptr<Entry>>& cache, const Key& key, Build build,
                                   std::shared_ptr<Entry>& building, const Session& session,
                                   const Arguments&... arguments) {
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  if (session.closing) return nullptr;
  const auto entry = std::make_shared<Entry>(session, arguments...);
  const auto outer = std::exchange(building, entry);
  const bool built = com::Guard([&] { return build(*entry) ? S_OK : S_FALSE; }) == S_OK;
  const bool disconnected = building != entry;
  building = outer;
  if (!built || disconnected) return nullptr;
  cache[key] = entry;
  entry->ApplyRestrictions();
  return entry;
}

// Taken from the cache, it stays within reach of RemoveAll until it has ended: Shutdown may come inside one
// of its calls, and tells it again from there.
template <class Entry>
void DisconnectInReach(const std::shared_ptr<Entry>& entry, std::vector<std::shared_ptr<Entry>>& removing) {
  removing.push_back(entry);
  entry->Disconnect();
  std::erase(removing, entry);
}

}  // namespace

CGuiDisplayHost::CGuiDisplayHost(const Session& session, CGuiDisplayNavbarHost& navbar)
    : Dialog(IDD_DISPLAY_HOST), m_session(session), m_navbar(navbar) {}

ui::Result CGuiDisplayHost::OnMessage(const ui::Message& message) {
  if (message.id != WM_SIZE) return ui::kUnhandled;
  ui::Move(CurrentWindow(), ui::ClientRect(Handle()));
  return 0;
}

void CGuiDisplayHost::Show(const DisplayRequest& request) {
  // A display that two menus share writes only in the one that is entered now, so it is built anew for it.
  if (const auto found = m_dialogs.find(request.key);
      found != m_dialogs.end() && found->second->Menu() != request.menu) {
    Remove(request.key);
  }
  auto build = [&](DisplayDialog& dialog) { return dialog.Build(Handle(), m_style); };
  const auto dialog = FindOrBuild(m_dialogs, request.key, build, m_buildingDialog, m_session, request);
  if (dialog && dialog == m_currentDialog) return;
  HideCurrent();
  m_currentDialog = dialog;
  ShowCurrent();
  if (const auto control = CurrentDialog()) control->Display();
}

void CGuiDisplayHost::Show(const ExternModuleSettings& settings) {
  auto host = [&](ExternModule& module) { return module.Host(Handle(), settings); };
  const auto module = FindOrBuild(m_modules, settings.id, host, m_buildingModule, m_session);
  if (module && module == m_currentModule) return;
  HideCurrent();
  m_currentModule = module;
  ShowCurrent();
}

void CGuiDisplayHost::ShowCurrent() {
  ui::Move(CurrentWindow(), ui::ClientRect(Handle()));
  ui::Show(CurrentWindow(), true);
  if (m_currentDialog) m_navbar.SetLabelText(m_currentDialog->Label());
}

void CGuiDisplayHost::HideCurrent() {
  const HWND window = CurrentWindow();
  m_currentDialog.reset();
  m_currentModule.reset();
  ui::Show(window, false);
  m_navbar.SetLabelText(L"");
}

void CGuiDisplayHost::Remove(const DisplayKey& key) {
  const auto removed = m_dialogs.extract(key);
  if (!removed) return;
  if (removed.mapped() == m_currentDialog) HideCurrent();
  DisconnectInReach(removed.mapped(), m_removingDialogs);
}

void CGuiDisplayHost::RemoveAll() {
  HideCurrent();
  // Their windows go when the build has returned.
  if (const auto building = std::exchange(m_buildingDialog, nullptr); building && building->Control()) {
    building->Control()->Disconnect();
  }
  if (const auto building = std::exchange(m_buildingModule, nullptr)) building->Shutdown();
  // One at a time, so that a RemoveAll inside one of the calls finds the rest, and disconnects them before
  // the SDK's call that asked for it returns.
  while (!m_dialogs.empty()) Remove(m_dialogs.begin()->first);
  for (const auto& dialog : decltype(m_removingDialogs)(m_removingDialogs)) dialog->Disconnect();
  while (!m_modules.empty())
    DisconnectInReach(m_modules.extract(m_modules.begin()).mapped(), m_removingModules);
  for (const auto& module : decltype(m_removingModules)(m_removingModules)) module->Disconnect();
}

HWND CGuiDisplayHost::CurrentWindow() const {
  if (m_currentDialog) return m_currentDialog->Handle();
  return m_currentModule ? m_currentModule->Handle() : nullptr;
}

HWND CGuiDisplayHost::CurrentControlWindow() const {
  if (m_currentDialog) return m_currentDialog->ControlWindow();
  return m_currentModule ? m_currentModule->ControlWindow() : nullptr;
}

com::Ptr<IDisplayDlgControl> CGuiDisplayHost::CurrentDialog() const {
  return m_currentDialog ? m_currentDialog->Control() : nullptr;
}

void CGuiDisplayHost::DisplayActivation(bool active) {
  if (const auto dialog = CurrentDialog()) dialog->DisplayActivation(active);
}

void CGuiDisplayHost::MouseWheel(WPARAM wParam, LPARAM lParam) {
  if (const auto dialog = CurrentDialog())
    dialog->MouseWheel(static_cast<int>(wParam), static_cast<int>(lParam));
}

void CGuiDisplayHost::OnConnectionStatusChange() {
  const com::Bstr busId(m_session.busId);
  auto tell = [&](auto& control) { control.OnConnectionStatusChange(busId, m_session.status); };
  ForEachControl(m_modules, tell);
  ForEachControl(m_dialogs, tell);
}

void CGuiDisplayHost::OnLanguageIDChange() {
  for (const auto& [key, dialog] : decltype(m_dialogs)(m_dialogs)) dialog->OnLanguageIDChange();
  for (const auto& [id, module] : decltype(m_modules)(m_modules)) module->OnLanguageIDChange();
  m_navbar.UpdateTexts();
  ShowCurrent();
}

void CGuiDisplayHost::UpdateWriteHandling() {
  // The shown one first: the others call the SDK as they rebuild their fields, which can take long.
  if (const auto shown = CurrentDialog()) shown->SetDTMWriteHandling(m_session.writable);
  ForEachControl(m_dialogs, [&](auto& dialog) { dialog.SetDTMWriteHandling(m_session.writable); });
}

void CGuiDisplayHost::UpdateLock(bool all) {
  auto tell = [&](auto& control) { m_session.lock == Lock::None ? control.UnlockGUI() : control.LockGUI(); };
  ForEachControl(m_modules, tell);
  if (all) ForEachControl(m_dialogs, tell);
}

void CGuiDisplayHost::ShowPictures(bool show) {
  m_style = show ? 0 : kStylePicturesHidden;
  ForEachControl(m_dialogs, [&](auto& dialog) { dialog.SetDisplayStyle(m_style); });
}

void CGuiDisplayHost::NotifyModules(long first, long second) {
  ForEachControl(m_modules, [&](auto& module) { module.NotifyModules(first, second); });
}

long CGuiDisplayHost::QueryModules(long question) {
  return SmallestAnswer(m_modules,
                        [&](auto& module, long* answer) { module.QueryModules(question, answer); });
}

long CGuiDisplayHost::QueryModuleState() {
  return SmallestAnswer(m_modules, [](auto& module, long* answer) { module.QueryModuleState(answer); });
}

std::vector<com::Variant> CGuiDisplayHost::HostedModules() const {
  std::vector<com::Variant> hosted;
  for (const auto& [id, module] : m_modules) {
    if (module->Resources()) hosted.emplace_back(static_cast<IDispatch*>(module->Control().Get()));
  }
  return hosted;
}

}  // namespace frame
