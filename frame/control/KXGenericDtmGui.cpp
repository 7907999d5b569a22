#include "frame/control/KXGenericDtmGui.h"

#include "frame/Resources.h"
#include "interfaces/Messages.h"
#include "platform/com/Bstr.h"
#include "platform/com/Table.h"
#include "platform/ui/SystemLibrary.h"
#include "support/KXDtmBase.h"

namespace frame {
namespace {

constexpr UINT_PTR kStartUpTimer = 0;
constexpr int kMostLevelsToMdiChild = 15;

void ActivateMdiChildAround(HWND site) {
  HWND window = GetParent(site);
  for (int level = 0; level < kMostLevelsToMdiChild && GetParent(window); ++level) {
    if (ui::ExStyle(window) & WS_EX_MDICHILD) {
      SendMessageW(GetParent(window), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(window), 0);
      return;
    }
    window = GetParent(window);
  }
}

}  // namespace

CKXGenericDtmGui::CKXGenericDtmGui()
    : Extends(__uuidof(KXGenericDtmGui), IDD_FRAME), m_richEdit(ui::LoadSystemLibrary(L"RICHED20.DLL")) {}

void CKXGenericDtmGui::OnFinalRelease() {
  Shutdown();
  CompositeControl::OnFinalRelease();
}

void CKXGenericDtmGui::OnInitDialog() {
  m_background.Read(ClientSite().Get());
  m_panels.Create(Unknown(), Handle());
  if (!m_deviceDirectory) return;
  // Initialize came before the window.
  m_panels.SetDisabledFunctionIDs(m_disabledFunctions);
  m_panels.GetPanes().toolbar.UpdateWriteHandling();
  ScheduleStartUp();
}

STDMETHODIMP CKXGenericDtmGui::Initialize(BSTR moduleId, long functionId, BSTR initString,
                                          IUnknown* manager) {
  return FromSdk([&] {
    const auto sdk = com::Query<ISDKManager>(manager);
    if (m_panels.IsShutDown()) return E_UNEXPECTED;
    const auto closed = [this] { return m_panels.IsShutDown(); };
    m_splash.Show(ReadDirectory(sdk.Get(), closed));
    ObserveReservedVariables(manager);
    m_panels.SetSDK(com::Text(moduleId), functionId, com::Text(initString), sdk);
    // The SDK expects the splash's look at the directory before the observers and the DD-processing object,
    // and the environment to be read again after them.
    const Environment environment = closed() ? Environment() : ReadEnvironment(sdk.Get(), closed);
    m_panels.SetDeviceLanguage(environment.language);

    m_deviceDirectory = environment.directory;
    if (!environment.directory.empty() && !m_panels.IsShutDown()) {
      const InitSettings settings = ReadInitSettings(com::Text(initString));
      m_lockAll |= settings.lockAll;
      // Not inside a call of ours through which the SDK let this Initialize in: it refuses a function there.
      if (!settings.labelModuleId.empty()) {
        m_panels.WhenIdle([this, sdk, id = settings.labelModuleId] {
          const dispbase::SdkCall call(Handle());
          sdk->CallFunction(com::Bstr(id), this);
        });
      }
    }
    ScheduleStartUp();
    return environment.directory.empty() ? S_FALSE : S_OK;
  });
}

void CKXGenericDtmGui::ObserveReservedVariables(IUnknown* manager) {
  const wchar_t* const ids[kReservedCount] = {CKXDtmBase::ccFDTUserLevel, CKXDtmBase::ccMVXDataSetLockState,
                                              CKXDtmBase::ccMVXDisabledFunctionIDs};
  constexpr int kChannel = dispbase::kOfflineChannel;
  for (long handle = 0; handle < kReservedCount && !m_panels.IsShutDown(); ++handle) {
    auto& observer = m_observers[handle];
    if (!observer) observer.emplace(dispbase::ObserverKind::Value);
    if (observer->IsAttached(kChannel)) continue;
    observer->SetItemHandle(kChannel, handle);
    // One that is not attached would still hold the frame.
    const bool attached = observer->Attach(ids[handle], manager, Unknown(), kChannel) == S_OK;
    attached && !m_panels.IsShutDown() ? observer->SwitchObserver(kChannel) : observer->Disconnect();
  }
}

// By a timer, so that the splash is painted first.
void CKXGenericDtmGui::ScheduleStartUp() {
  if (!Handle() || m_panels.IsShutDown()) return;
  ui::Show(Handle(), true);
  SetTimer(Handle(), kStartUpTimer, 0, nullptr);
}

void CKXGenericDtmGui::OnStartupTimer() {
  KillTimer(Handle(), kStartUpTimer);
  if (!m_deviceDirectory) return;
  m_panels.StartGui(*m_deviceDirectory, m_splash.Image(), [this] {
    m_splash.Hide();
    ui::Show(Handle(), true);
  });
}

STDMETHODIMP CKXGenericDtmGui::Shutdown() {
  return FromSdk([&] {
    if (m_panels.IsShutDown()) return;
    if (Handle()) KillTimer(Handle(), kStartUpTimer);
    for (auto& observer : m_observers) {
      if (observer) observer->Disconnect();
    }
    m_panels.Shutdown();
    m_keyboard.Remember(nullptr);
  });
}

STDMETHODIMP CKXGenericDtmGui::OnConnectionStatusChange(BSTR busId, long status) {
  return FromSdk([&] { m_panels.OnConnectionStatusChange(com::Text(busId), status); });
}

STDMETHODIMP CKXGenericDtmGui::SetLanguage(BSTR language) {
  return FromSdk([&] { m_panels.ChangeLanguage(ui::TextOrResource(language)); });
}

STDMETHODIMP CKXGenericDtmGui::Navigate(BSTR path) {
  return GuardAlive([&] { m_panels.ExpandTreePath(ui::TextOrResource(path)); });
}

HRESULT CKXGenericDtmGui::SetLocked(bool locked) {
  return FromSdk([&] {
    m_guiLocked = locked && m_lockAll;
    m_panels.SetLocked(locked, m_lockAll);
    m_panels.SetWriteHandling(IsWritable());
  });
}

STDMETHODIMP CKXGenericDtmGui::OnChange(long handle, VARIANT value) {
  return FromSdk([&] {
    com::Variant converted;
    com::Check(
        com::ChangeType(com::Variant(value), handle == kDisabledFunctions ? VT_BSTR : VT_I4, converted));
    if (handle == kDisabledFunctions) {
      m_disabledFunctions = com::Text(converted.bstrVal);
      m_panels.SetDisabledFunctionIDs(m_disabledFunctions);
      return;
    }
    if (handle == kUserLevel) m_userMayWrite = converted.lVal != 0;
    if (handle == kLockState) m_dataSetLocked = converted.lVal != 0;
    m_panels.SetWriteHandling(IsWritable());
  });
}

STDMETHODIMP CKXGenericDtmGui::OnResultObject(VARIANT result) {
  return FromSdk([&] { m_panels.SetLabelModule(com::Query<ISDKLabelModule>(com::ToObject(result))); });
}

STDMETHODIMP CKXGenericDtmGui::NotifyModules(long first, long second) {
  return FromSdk([&] { m_panels.GetPanes().displays.NotifyModules(first, second); });
}

STDMETHODIMP CKXGenericDtmGui::QueryModules(long question, long* answer) {
  return FromSdk([&] {
    if (answer) *answer = m_panels.GetPanes().displays.QueryModules(question);
  });
}

STDMETHODIMP CKXGenericDtmGui::QueryModuleState(long* answer) {
  return FromSdk([&] {
    if (answer) *answer = m_panels.GetPanes().displays.QueryModuleState();
  });
}

STDMETHODIMP CKXGenericDtmGui::GetHostedModules(VARIANT* modules) {
  if (!modules) return E_POINTER;
  return FromSdk([&] {
    const std::vector<com::Variant> hosted = m_panels.GetPanes().displays.HostedModules();
    if (hosted.empty()) return E_FAIL;
    com::Put(modules, com::MakeList(hosted));
    return S_OK;
  });
}

STDMETHODIMP CKXGenericDtmGui::OnAmbientPropertyChange(DISPID property) {
  return GuardAlive([&] {
    if (property != DISPID_AMBIENT_BACKCOLOR && property != DISPID_UNKNOWN) return;
    m_background.Read(ClientSite().Get());
    if (Handle()) InvalidateRect(Handle(), nullptr, TRUE);
  });
}

ui::Result CKXGenericDtmGui::OnMessage(const ui::Message& message) {
  if (const auto counted = m_panels.SdkCalls().OnMessage(Handle(), message)) return counted;
  CompositeControl::OnMessage(message);
  const auto first = reinterpret_cast<HWND>(message.wParam);
  const auto second = reinterpret_cast<HWND>(message.lParam);
  switch (message.id) {
    case WM_KX_SAVELASTACTIVEWND: m_keyboard.Remember(second); return 0;
    case WM_KX_SETFOCUS: m_keyboard.MoveFocus(first, second); return 0;
    case WM_SETFOCUS:
      // With nothing to restore, the dialog gives the focus to its first tab stop.
      return IsChild(Handle(), first) || m_keyboard.RestoreFocus() ? ui::Result(0) : ui::kUnhandled;
    case WM_KEYDOWN:
      return message.wParam == VK_TAB || message.wParam == VK_RETURN ? ui::Result(0) : ui::kUnhandled;
    case WM_KX_ACTIVATE_MDICHILD:
      if (!m_keyboard.IsMovingFocus()) ActivateMdiChildAround(SiteWindow());
      return 0;
    case WM_TIMER:
      if (message.wParam != kStartUpTimer) return m_panels.OnMessage(message);
      OnStartupTimer();
      return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC: return m_background.Paint(reinterpret_cast<HDC>(message.wParam));
    default: return m_panels.OnMessage(message);
  }
}

}  // namespace frame
