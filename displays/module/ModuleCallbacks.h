// The two interfaces that an extern module calls back. Both begin with Detach, which one class cannot answer
// in two ways, so each gets a name of its own here.
#pragma once

#include "interfaces/ExternModule.h"
#include "platform/com/Dual.h"

class LayoutCallback : public com::Dual<ISTDGUIModuleLayoutCB> {
 public:
  STDMETHODIMP Detach() final { return DetachLayout(); }

 private:
  virtual HRESULT DetachLayout() = 0;
};

class NavigateCallback : public com::Dual<ISTDGUIModuleNavigateCB> {
 public:
  STDMETHODIMP Detach() final { return DetachNavigation(); }

 private:
  virtual HRESULT DetachNavigation() = 0;
};
