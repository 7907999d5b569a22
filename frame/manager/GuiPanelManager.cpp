#include "frame/manager/GuiPanelManager.h"

#include "frame/manager/StartUp.h"
#include "interfaces/Messages.h"
#include "platform/ScopedValue.h"
#include "platform/com/Bstr.h"

namespace frame {

CGuiPanelManager::SdkRequest::SdkRequest(CGuiPanelManager& panels)
    : m_panels(panels), m_call(panels.m_session.commandWindow), m_onWindow(m_call.IsCounted()) {
  if (m_onWindow) ++m_panels.m_ownRequests;
}

CGuiPanelManager::SdkRequest::~SdkRequest() {
  if (m_onWindow) --m_panels.m_ownRequests;
}

void CGuiPanelManager::WhenIdle(std::function<void()> request) {
  m_calls.RunWhenIdle([this, request = std::move(request)] {
    if (!IsShutDown()) request();
  });
  RetryWhileWaiting();
}

void CGuiPanelManager::WhenOutside(std::function<void()> request) {
  m_calls.RunWhenOutside([this, request = std::move(request)] {
    if (!IsShutDown()) request();
  });
  RetryWhileWaiting();
}

void CGuiPanelManager::AtOnce(const std::function<void()>& request) {
  if (!IsShutDown()) m_calls.RunNow(request);
}

void CGuiPanelManager::RetryWhileWaiting() {
  const HWND window = m_session.commandWindow;
  if (!IsWindow(window)) return;
  if (!m_calls.IsWaiting() && m_functionsDue.empty())
    return static_cast<void>(KillTimer(window, dispbase::kPutOffTimer));
  m_sdkCalls.AwaitEnd();
  SetTimer(window, dispbase::kPutOffTimer, dispbase::kPutOffRetryMs, nullptr);
}

bool CGuiPanelManager::ControlsCallsUnderWay() const { return m_sdkCalls.Count() > m_ownRequests; }

bool CGuiPanelManager::SdkCallsUnderWay() const {
  return dispbase::SdkCall::AnyUnderWay() || m_sdkCalls.Count() > 0;
}

bool CGuiPanelManager::InputsPending() const {
  return m_session.commandWindow && GetPropW(m_session.commandWindow, kInputsPendingProperty);
}

// A device may answer a write after a long time, and what the user typed meanwhile is written after it. The
// fields do that when they lose the focus, which the display therefore loses now.
void CGuiPanelManager::WhenLeavable(std::function<void()> leave) {
  if (m_leaving.empty() && !InputsPending()) return leave();
  m_leaving.push_back(std::move(leave));
  m_presenter.TakeFocusFromDisplay();
}

void CGuiPanelManager::ResumeLeaving() {
  if (m_leaving.empty()) return;
  WhenOutside([this] {
    while (!m_leaving.empty() && !InputsPending()) {
      const auto leave = std::move(m_leaving.front());
      m_leaving.pop_front();
      com::Guard(leave);
    }
  });
}

void CGuiPanelManager::Create(IUnknown* frame, HWND commandWindow) {
  if (IsShutDown()) return;
  m_session.frame = frame;
  m_session.commandWindow = commandWindow;
  m_windowGone = false;
  // The window outlives an in-place deactivation. One that is made after Close stays empty: the controls that
  // were started in the first still await their Shutdown.
  if (!m_startTried) m_panes.Create();
}

void CGuiPanelManager::SetSDK(const std::wstring& moduleId, long functionId, const std::wstring& initString,
                              com::Ptr<ISDKManager> manager) {
  if (IsShutDown()) return;
  // The SDK hears this in its place among the calls of Initialize, also while the frame is at work; only the
  // objects that the work may be using wait to be replaced.
  com::Ptr<ISDKDDProcessing> processing;
  if (manager) manager->GetDDProcessing(processing.Put());
  WhenIdle([=, this] {
    m_session.moduleId = moduleId;
    m_session.functionId = functionId;
    m_session.initString = initString;
    m_session.manager = manager;
    m_session.processing = processing;
  });
}

void CGuiPanelManager::SetDeviceLanguage(const std::wstring& language) {
  WhenIdle([=, this] {
    if (!m_started) m_session.language = language;
  });
}

void CGuiPanelManager::SetLabelModule(com::Ptr<ISDKLabelModule> labelModule) {
  if (!IsShutDown()) m_session.labelModule = std::move(labelModule);
}

void CGuiPanelManager::StartGui(const std::wstring& directory, HWND progress, std::function<void()> onEnd) {
  WhenIdle([=, this] {
    if (!std::exchange(m_startTried, true)) {
      const InitSettings settings = ReadInitSettings(m_session.initString);
      StartUp run({m_session, m_panes, m_presentation, m_presenter, m_help}, settings);
      m_started = SUCCEEDED(run.Run(directory, progress));
    }
    if (IsShutDown()) return;
    if (m_started && std::exchange(m_statusPending, false)) com::Guard([&] { ApplyConnectionStatus(); });
    onEnd();
    m_panes.Uncover();
  });
}

void CGuiPanelManager::Shutdown() {
  if (std::exchange(m_session.closing, true)) return;
  m_leaving.clear();
  m_functionsDue.clear();
  m_calls.Clear();  // each would do nothing now
  // Once Shutdown has returned, the SDK hears nothing more from us. So all that speaks to it ends now, also
  // in the middle of other work, which then finds its pieces disconnected; only what that work may still be
  // using waits for its end.
  com::Guard([&] { m_presenter.Disconnect(); });
  m_bindings.ReleaseAll();
  com::Guard([&] { m_presenter.LeaveMenus(); });
  com::Guard([&] { m_panes.header.Disconnect(false); });
  m_calls.RunWhenIdle([this] {
    m_presentation.Clear();
    m_panes.Destroy();
    if (IsWindow(m_session.commandWindow)) KillTimer(m_session.commandWindow, dispbase::kPutOffTimer);
    std::exchange(m_session, {.closing = true});  // the session is empty by the time its objects are released
  });
  // Inside a field's write nothing else may come to end the wait.
  RetryWhileWaiting();
}

// A container may destroy the window inside a call that counts on it, such as Close inside a function. Once
// shut down, the frame then lets go of everything now, not only when it is released.
void CGuiPanelManager::OnWindowGone() {
  m_windowGone = true;
  if (IsShutDown()) m_calls.Resume();
}

void CGuiPanelManager::OnConnectionStatusChange(const std::wstring& busId, long status) {
  // The displays have to wait with going, but nobody is to read or change their values meanwhile.
  if (m_started && StopsFunction(status)) AtOnce([&] { m_panes.Disable(); });
  WhenIdle([=, this] {
    m_statusPending |= !m_started && status != m_session.status;
    m_session.busId = busId;
    m_session.status = status;
    if (m_started) ApplyConnectionStatus();
  });
}

bool CGuiPanelManager::StopsFunction(long status) const {
  return status == kDisconnected && m_session.IsOnlineFunction();
}

void CGuiPanelManager::ApplyConnectionStatus() {
  m_presenter.ForgetSelection();
  if (m_session.status == kConnected && std::exchange(m_disabledByStatus, false)) {
    com::Guard([&] { m_panes.header.Connect(); });
    m_bindings.ResumeAll();
    m_panes.Enable();
    // The SDK is to hear of the menus again once it has returned.
    WhenOutside([this] {
      if (!m_disabledByStatus) m_presenter.Reconnect();
    });
  } else if (StopsFunction(m_session.status)) {
    if (!std::exchange(m_disabledByStatus, true)) {
      m_presenter.Disconnect();
      m_leaving.clear();  // the input has gone with the displays, and Reconnect shows the last one again
      m_bindings.SuspendAll();
      m_presenter.LeaveMenus();
      m_panes.header.Disconnect(true);
    }
    m_panes.Disable();
  }
  m_panes.displays.OnConnectionStatusChange();
  m_panes.header.OnConnectionStatusChange();
  m_panes.toolbar.OnConnectionStatusChange();
}

void CGuiPanelManager::ChangeLanguage(const std::wstring& language) {
  WhenIdle([=, this] {
    if (language == m_session.language) return;
    if (m_started) return ApplyLanguage(language);
    m_session.language = language;
  });
}

void CGuiPanelManager::ApplyLanguage(const std::wstring& language) {
  const ScopedValue changing(m_changingLanguage, true);
  if (m_session.model) com::Check(m_session.model->OnLanguageIDChange(com::Bstr(language), 0));
  m_session.language = language;
  if (m_session.model) {
    com::Guard([&] { m_help.ReadPaths(); });
    m_presentation.RelabelTree();
    m_bindings.OnLanguageChange();
    m_panes.header.OnLanguageIDChange();
  }
  m_presenter.OnLanguageChange();
}

void CGuiPanelManager::SetLocked(bool locked, bool all) {
  AtOnce([&] {
    m_session.lock = !locked ? Lock::None : all ? Lock::All : Lock::ExternModules;
    m_panes.displays.UpdateLock(all);
    if (all) m_panes.header.UpdateLock();
  });
}

void CGuiPanelManager::SetWriteHandling(bool writable) {
  AtOnce([&] {
    if (std::exchange(m_session.writable, writable) == writable) return;
    m_panes.toolbar.UpdateWriteHandling();
    m_panes.menuBar.UpdateWriteHandling();
    m_panes.displays.UpdateWriteHandling();
  });
}

void CGuiPanelManager::SetDisabledFunctionIDs(const std::wstring& ids) {
  AtOnce([&] {
    m_session.disabledFunctions = ids;
    m_panes.toolbar.SetDisabledFunctionIDs(ids);
  });
}

void CGuiPanelManager::ExpandTreePath(const std::wstring& path) {
  WhenIdle([=, this] { m_panes.navigation.ExpandTreePath(path); });
}

}  // namespace frame
