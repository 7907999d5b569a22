// Tells a display control of each new unit.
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

class CStaticUnitCallback : public com::Object<IStaticUnitCallback, ISDKObserverCallback, ICountedCallback> {
 public:
  STDMETHODIMP SetUnitWindow(IUnknown* control) override {
    return GuardAlive([&] { m_control = com::Query<IBaseDisplayCtrl>(control); });
  }

  // What is no text clears the unit: the old one would be wrong beside a new value.
  STDMETHODIMP OnChange(long, VARIANT value) override {
    return GuardAlive([&] {
      const dispbase::SdkCall call(m_commandWindow);
      const auto control = m_control;
      const std::wstring unit = com::ToText(value).value_or(L"");
      if (!control || std::exchange(m_lastUnit, unit) == unit) return S_FALSE;
      return control->SetUnit(com::Bstr(unit));
    });
  }
  STDMETHODIMP CountCallsOn(LONG_PTR commandWindow) override {
    m_commandWindow = reinterpret_cast<HWND>(commandWindow);
    return S_OK;
  }

 private:
  com::Ptr<IBaseDisplayCtrl> m_control;
  std::optional<std::wstring> m_lastUnit;
  HWND m_commandWindow = nullptr;
};

}  // namespace staticdisplay
