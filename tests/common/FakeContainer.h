// Stands in for the display dialog, and notes what a field tells it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "interfaces/DisplayBase.h"
#include "platform/com/Object.h"

namespace test {

class FakeContainer : public com::Object<IBaseDisplayDlg, ISTDGUIModuleNavigateCB> {
 public:
  // As "SetValidity Level BOOL -1", "SetHandling Level I4 3", "SetType 1 0", "Navigate Setup".
  std::vector<std::string> calls;
  // The two that come often are kept apart.
  int layoutRequests = 0;
  HWND focus = nullptr;
  std::function<void()> onLayout;

  STDMETHODIMP SetValidity(BSTR id, VARIANT valid) override;
  STDMETHODIMP UpdateMenuItems(VARIANT items) override;
  STDMETHODIMP SetHandling(BSTR id, VARIANT handling) override;
  STDMETHODIMP LayoutDisplay() override;
  STDMETHODIMP RestoreFocus(long window) override;
  STDMETHODIMP SetMenuItemsExt(VARIANT items) override;
  STDMETHODIMP SetType(long type, long index) override;
  STDMETHODIMP Detach() override { return Note("Detach"); }
  STDMETHODIMP Navigate(BSTR path) override;

 private:
  HRESULT Note(std::string call);
};

}  // namespace test
