// The field that embeds an extern module: it starts and ends the module, lets it take part in the layout, and
// passes its navigation requests on. Without a module it only takes up its room.
//
// The module is foreign code. Its answers are ignored, and any call of it may end this field.
#pragma once

#include "dispbase/control/BaseDisplayCtrl.h"
#include "displays/module/ModuleCallbacks.h"
#include "interfaces/ModuleDisplay.h"
#include "platform/ax/HostWindow.h"
#include "platform/com/Bstr.h"

class CModuleCtrl : public dispbase::WithOwnInterface<dispbase::CBaseDisplayCtrl, IModuleCtrl>,
                    public LayoutCallback,
                    public NavigateCallback {
 public:
  CModuleCtrl() : WithOwnInterface(__uuidof(ModuleCtrl)) {}

  // IUnknown, once more for the two callbacks
  STDMETHODIMP QueryInterface(REFIID iid, void** result) override {
    return Unknown()->QueryInterface(iid, result);
  }
  STDMETHODIMP_(ULONG) AddRef() override { return Unknown()->AddRef(); }
  STDMETHODIMP_(ULONG) Release() override { return Unknown()->Release(); }

  // IModuleCtrl
  STDMETHODIMP GetSize(long* width, long* height) override;
  STDMETHODIMP SetSize(long width, long height) override;
  STDMETHODIMP Reserved5() override { return S_OK; }

  // IBaseDisplayCtrl
  STDMETHODIMP GetDimension(long* label, long* value, long* unit, long* height) override;
  STDMETHODIMP SetLayout(long label, long value, long unit) override;
  STDMETHODIMP SetFontInfo(VARIANT, VARIANT, VARIANT, VARIANT height, VARIANT width, VARIANT,
                           VARIANT) override;
  STDMETHODIMP OnLanguageIDChange(IUnknown* model) override;
  STDMETHODIMP OnConnectionStatusChange(BSTR busId, int status) override;
  STDMETHODIMP LockGUI() override;
  STDMETHODIMP UnlockGUI() override;
  STDMETHODIMP Disconnect() override;

  // ISTDGUIModuleLayoutCB
  STDMETHODIMP OnLayoutChanged() override;
  // ISTDGUIModuleNavigateCB
  STDMETHODIMP Navigate(BSTR path) override;

 private:
  static constexpr SIZE kDefaultMinimum{100, 20};
  static constexpr int kDefaultConnectionStatus = 2;

  void* FindInterface(REFIID iid) noexcept override;
  ui::Result OnMessage(const ui::Message& message) override;
  HRESULT Connect(const dispbase::VariableInfo& info) override;
  HRESULT DetachLayout() override;
  HRESULT DetachNavigation() override;

  void OfferCallbacks();
  void WithdrawCallbacks();
  void ShutDownModule();

  // Nothing happens without a module.
  template <class Call>
  HRESULT TellModule(Call call) {
    return GuardAlive([&] {
      if (const auto module = m_module) call(*module);
    });
  }

  SIZE m_minimum = kDefaultMinimum;
  std::optional<std::wstring> m_busId;
  int m_connectionStatus = kDefaultConnectionStatus;

  ax::HostWindow m_host;
  com::Ptr<ISDKModule> m_module;
  com::Ptr<ISDKModule> m_leaving;  // while it is shut down
  com::Ptr<ISTDGUIModuleLayout> m_layout;
  com::Ptr<ISTDGUIModuleNavigate> m_navigation;
};
