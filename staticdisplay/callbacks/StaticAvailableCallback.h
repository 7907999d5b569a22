// Tells a container that the items of its menu have changed.
#pragma once

#include "interfaces/DisplayBase.h"
#include "interfaces/Sdk.h"
#include "interfaces/StaticDisplay.h"
#include "platform/com/Object.h"

namespace staticdisplay {

// Keeps the container through its IBaseDisplayDlg interface and hands it the reported value
// unchanged. With no container set, OnChange answers S_FALSE.
class CStaticAvailableCallback : public com::Object<IStaticAvailableCallback, ISDKObserverCallback> {
 public:
  STDMETHODIMP SetControlWindow(IUnknown* container) override {
    return GuardAlive([&] { m_container = com::Query<IBaseDisplayDlg>(container); });
  }

  STDMETHODIMP OnChange(long, VARIANT value) override {
    // The copy holds its own reference, in case the call leads to m_container being replaced.
    const auto container = m_container;
    return container ? container->UpdateMenuItems(value) : S_FALSE;
  }

 private:
  com::Ptr<IBaseDisplayDlg> m_container;
};

}  // namespace staticdisplay
