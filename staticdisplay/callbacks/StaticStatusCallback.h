// Passes each notification on to a control or a container, in the way that the last setter has chosen.
#pragma once

#include <functional>

#include "interfaces/CountedCallback.h"
#include "interfaces/DisplayBase.h"
#include "interfaces/Sdk.h"
#include "interfaces/StaticDisplay.h"
#include "platform/com/Object.h"
#include "platform/com/Variant.h"

namespace staticdisplay {

class CStaticStatusCallback
    : public com::Object<IStaticStatusCallback, ISDKObserverCallback, ICountedCallback> {
 public:
  // IStaticStatusCallback
  STDMETHODIMP SetStatusWindow(IUnknown* control) override;
  STDMETHODIMP SetRangesWindow(IUnknown* control) override;
  STDMETHODIMP SetHandlingWindow(IUnknown* container, BSTR variableId) override;
  STDMETHODIMP SetEnumWindow(IUnknown* control) override;
  STDMETHODIMP SetExtEnumWindow(IUnknown* control) override;
  STDMETHODIMP SetFormatWindow(IUnknown* control) override;
  STDMETHODIMP SetLabelRefWindow(IUnknown* control) override;
  STDMETHODIMP SetMenuItemsExtWindow(IUnknown* container) override;
  STDMETHODIMP SetTypeWindow(IUnknown* container, long index) override;
  STDMETHODIMP SetValidityWindow(IUnknown* control, BSTR) override;
  STDMETHODIMP SetTransparentObserverWindow(IUnknown* control, int callbackId) override;
  STDMETHODIMP SetRawObserverWindow(IUnknown* observer, int callbackId) override;

  // ISDKObserverCallback. A value that does not convert to what the target takes is not passed on.
  STDMETHODIMP OnChange(long, VARIANT value) override;

  // ICountedCallback
  STDMETHODIMP CountCallsOn(LONG_PTR commandWindow) override {
    m_commandWindow = reinterpret_cast<HWND>(commandWindow);
    return S_OK;
  }

 private:
  // `call` takes a Target* and the value.
  template <class Target, class Call>
  HRESULT ForwardTo(IUnknown* object, Call call) noexcept;

  std::function<HRESULT(const VARIANT&)> m_forward;  // holds the target; empty without one
  std::optional<long> m_lastValidity;
  HWND m_commandWindow = nullptr;
};

}  // namespace staticdisplay
