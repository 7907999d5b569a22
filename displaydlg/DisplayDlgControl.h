// The control that shows one display of the description. The frame drives it through IDisplayDlgControl; its
// fields and the SDK's callbacks report through IBaseDisplayDlg.
#pragma once

#include "displaydlg/LiveDisplay.h"
#include "interfaces/ExternModule.h"
#include "platform/ax/CompositeControl.h"

namespace displaydlg {

class CDisplayDlgControl : public com::Extends<ax::CompositeControl, IDisplayDlgControl, IBaseDisplayDlg,
                                               ISTDGUIModuleNavigateCB> {
 public:
  CDisplayDlgControl();

  // IDisplayDlgControl
  STDMETHODIMP Initialize(BSTR moduleId, BSTR menuId, BSTR displayId, IUnknown* model, IUnknown* manager,
                          IUnknown* processing, IUnknown* menu, long commandWindow, long progressWindow,
                          int channel, DisplayType type) override;
  STDMETHODIMP Disconnect() override;
  STDMETHODIMP GetControlWindow(long* window) override;
  STDMETHODIMP Display() override { return S_OK; }
  STDMETHODIMP OnLanguageIDChange(IUnknown* model) override;
  STDMETHODIMP SetDisplayStyle(long style) override;
  STDMETHODIMP OnConnectionStatusChange(BSTR busId, int status) override;
  STDMETHODIMP SetFunctionID(int functionId) override;
  STDMETHODIMP SetDTMWriteHandling(long writable) override;
  STDMETHODIMP MouseWheel(int wParam, int lParam) override;
  STDMETHODIMP LockGUI() override { return SetLocked(true); }
  STDMETHODIMP UnlockGUI() override { return SetLocked(false); }
  STDMETHODIMP SetGenericDtmGuiPtr(IUnknown* frame) override;
  STDMETHODIMP DisplayActivation(long active) override;
  STDMETHODIMP Reserved15(long) override { return S_OK; }
  STDMETHODIMP ComputeItemRects() override;
  STDMETHODIMP MoveItemWindows() override;

  // IBaseDisplayDlg
  STDMETHODIMP SetValidity(BSTR id, VARIANT valid) override;
  STDMETHODIMP UpdateMenuItems(VARIANT) override { return E_NOTIMPL; }
  STDMETHODIMP SetHandling(BSTR id, VARIANT handling) override;
  STDMETHODIMP LayoutDisplay() override;
  STDMETHODIMP RestoreFocus(long from) override;
  STDMETHODIMP SetMenuItemsExt(VARIANT report) override;
  STDMETHODIMP SetType(long sdkType, long index) override;

  // ISTDGUIModuleNavigateCB
  STDMETHODIMP Detach() override { return S_OK; }
  STDMETHODIMP Navigate(BSTR path) override;

 private:
  void OnFinalRelease() override;
  ui::Result OnMessage(const ui::Message& message) override;

  template <class Body>
  HRESULT Work(Body&& body) {
    const auto alive = KeepAlive();
    return m_display.Work(std::forward<Body>(body));
  }

  HRESULT SetLocked(bool locked);
  void OnSize();
  bool OnKey(WPARAM key);
  void Scroll(int bar, WPARAM request);

  LiveDisplay m_display;
  DisplayContext& m_context = m_display.Context();
  com::Ptr<ISTDGUIModuleNavigateCB> m_frame;
  long m_styleAtLastSize = -1;
};

}  // namespace displaydlg
