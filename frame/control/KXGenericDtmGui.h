// The control that the device SDK embeds, and through which it drives the whole user interface. Its window is
// the command window of all the other controls.
#pragma once

#include <array>

#include "dispbase/observer/BaseDtmObject.h"
#include "frame/control/AmbientBackground.h"
#include "frame/control/Splash.h"
#include "frame/input/Keyboard.h"
#include "frame/manager/GuiPanelManager.h"
#include "interfaces/ExternModule.h"
#include "interfaces/Frame.h"
#include "platform/ax/CompositeControl.h"

namespace frame {

class CKXGenericDtmGui : public com::Extends<ax::CompositeControl, IKXGenericDtmGui, ISDKModule, ISDKModule2,
                                             ISDKObserverCallback, ISDKAsyncStatus, ISTDGUIModuleNavigateCB> {
 public:
  CKXGenericDtmGui();

  // IKXGenericDtmGui
  STDMETHODIMP TestSetDTMOffline() override { return S_OK; }
  STDMETHODIMP TestSetDTMOnline() override { return S_OK; }

  // ISDKModule
  STDMETHODIMP Initialize(BSTR moduleId, long functionId, BSTR initString, IUnknown* manager) override;
  STDMETHODIMP OnConnectionStatusChange(BSTR busId, long status) override;
  STDMETHODIMP NotifyModules(long first, long second) override;
  STDMETHODIMP QueryModules(long question, long* answer) override;
  STDMETHODIMP QueryModuleState(long* answer) override;
  STDMETHODIMP Shutdown() override;
  STDMETHODIMP LockGUI() override { return SetLocked(true); }
  STDMETHODIMP UnlockGUI() override { return SetLocked(false); }
  STDMETHODIMP SetLanguage(BSTR language) override;
  STDMETHODIMP Reserved10() override { return S_OK; }
  STDMETHODIMP Reserved11() override { return S_OK; }
  STDMETHODIMP Reserved12() override { return S_OK; }
  STDMETHODIMP Reserved13() override { return S_OK; }
  STDMETHODIMP Reserved14() override { return S_OK; }

  // IOleControl
  STDMETHODIMP OnAmbientPropertyChange(DISPID property) override;

  // ISDKModule2
  STDMETHODIMP GetHostedModules(VARIANT* modules) override;

  // ISDKObserverCallback, for the SDK's reserved variables
  STDMETHODIMP OnChange(long handle, VARIANT value) override;

  // ISDKAsyncStatus, for the function that starts the label module
  STDMETHODIMP OnResultObject(VARIANT result) override;
  STDMETHODIMP SetInfo(VARIANT) override { return S_OK; }
  STDMETHODIMP GetInfo(VARIANT*) override { return S_OK; }
  STDMETHODIMP SetStatus(long) override { return S_OK; }
  STDMETHODIMP GetStatus(long*) override { return S_OK; }
  STDMETHODIMP SetStatusText(BSTR) override { return S_OK; }
  STDMETHODIMP GetStatusText(BSTR*) override { return S_OK; }
  STDMETHODIMP SetData(VARIANT) override { return S_OK; }
  STDMETHODIMP GetData(VARIANT*) override { return S_OK; }
  STDMETHODIMP GetResult(VARIANT*) override { return S_OK; }

  // ISTDGUIModuleNavigateCB
  STDMETHODIMP Detach() override { return S_OK; }
  STDMETHODIMP Navigate(BSTR path) override;

 private:
  // The handles under which the reserved variables are observed.
  enum Reserved : long { kUserLevel, kLockState, kDisabledFunctions, kReservedCount };

  void OnInitDialog() override;
  ui::Result OnMessage(const ui::Message& message) override;
  bool PreTranslateAccelerator(MSG& message) override { return m_keyboard.PreTranslate(message); }
  void OnFinalRelease() override;
  // Its panes are made once, with the start-up, and are to come back with the next activation.
  bool KeepsWindowWhenDeactivated() const override { return true; }

  // Each request and notice of the SDK is a call into the frame until it returns.
  template <class Body>
  HRESULT FromSdk(Body&& body) {
    return GuardAlive([&] {
      const CGuiPanelManager::SdkRequest request(m_panels);
      return body();
    });
  }
  void ObserveReservedVariables(IUnknown* manager);
  void ScheduleStartUp();
  void OnStartupTimer();
  HRESULT SetLocked(bool locked);
  bool IsWritable() const { return m_userMayWrite && !m_dataSetLocked && !m_guiLocked; }

  ui::Library m_richEdit;  // the panes measure texts with it
  AmbientBackground m_background;
  CGuiPanelManager m_panels;
  Splash m_splash{*this};
  Keyboard m_keyboard{*this, m_panels.GetPanes()};
  std::array<std::optional<dispbase::CBaseDtmObject>, kReservedCount> m_observers;

  std::optional<std::wstring> m_deviceDirectory;  // nothing before Initialize
  std::wstring m_disabledFunctions;
  bool m_lockAll = false;
  bool m_userMayWrite = true;
  bool m_dataSetLocked = false;
  bool m_guiLocked = false;
};

}  // namespace frame
