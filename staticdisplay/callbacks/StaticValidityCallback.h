// Tells a container when one of its variables becomes valid or invalid.
#pragma once

#include "dispbase/writing/SdkCall.h"
#include "interfaces/CountedCallback.h"
#include "interfaces/DisplayBase.h"
#include "interfaces/Sdk.h"
#include "interfaces/StaticDisplay.h"
#include "platform/com/Bstr.h"
#include "platform/com/Object.h"
#include "platform/com/Variant.h"

namespace staticdisplay {

// Relays the validity of one variable from SDK notifications to a dialog container.
// SetControlWindow stores the container and the variable's id, and OnChange reports to that
// container under that id. CountCallsOn supplies the window that OnChange gives to its SdkCall
// object, which lives until the notification has been handled.
class CStaticValidityCallback
    : public com::Object<IStaticValidityCallback, ISDKObserverCallback, ICountedCallback> {
 public:
  STDMETHODIMP SetControlWindow(IUnknown* container, BSTR variableId) override {
    return GuardAlive([&] {
      m_container = com::Query<IBaseDisplayDlg>(container);
      m_variableId = com::Text(variableId);
    });
  }

  // Only a boolean is held back when it repeats the last value.
  STDMETHODIMP OnChange(long, VARIANT value) override {
    return GuardAlive([&] {
      const dispbase::SdkCall call(m_commandWindow);
      // The first boolean gets through because an empty optional equals neither true nor false.
      // After a true, another VT_BOOL true returns S_OK without a call, whereas a VT_I4 of 1 is
      // passed on even when repeated.
      const auto last = std::exchange(m_lastValidity, com::ToBool(value));
      if (value.vt == VT_BOOL && last == m_lastValidity) return S_OK;
      // The copy keeps this call on one container even if SetControlWindow runs during it.
      const auto container = m_container;
      return container ? container->SetValidity(com::Bstr(m_variableId), com::Variant(value)) : S_FALSE;
    });
  }
  STDMETHODIMP CountCallsOn(LONG_PTR commandWindow) override {
    m_commandWindow = reinterpret_cast<HWND>(commandWindow);
    return S_OK;
  }

 private:
  com::Ptr<IBaseDisplayDlg> m_container;
  std::wstring m_variableId;
  std::optional<bool> m_lastValidity;
  HWND m_commandWindow = nullptr;
};

}  // namespace staticdisplay
