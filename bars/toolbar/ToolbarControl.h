// A toolbar with buttons from three sources: its container, the description, and an extern module.
#pragma once

#include <map>

#include "bars/common/CommandTarget.h"
#include "bars/toolbar/DeviceButtons.h"
#include "bars/toolbar/rules/ToolbarResource.h"
#include "interfaces/Toolbar.h"
#include "platform/ax/CompositeControl.h"

namespace toolbar {

class CToolbarControl : public com::Extends<ax::CompositeControl, IToolbarControl> {
 public:
  CToolbarControl();

  // IToolbarControl
  STDMETHODIMP GetMaxSize(long* pnWidth, long* pnHeight) override;
  STDMETHODIMP LoadImageList(LONG_PTR hResource, unsigned int nResID, int cx, int cy, int nGrow,
                             unsigned int crMask) override;
  STDMETHODIMP AddButton(int nBmpID, int nCmdID, BSTR bstrLabelId, long nCmdHandlerWnd, int cState,
                         int cStyle) override;
  STDMETHODIMP EnableTooltips(LONG_PTR hResource) override;
  STDMETHODIMP DisableTooltips() override { return EnableTooltips(0); }
  STDMETHODIMP IsButtonChecked(int nCmdID, long* pbChecked) override;
  STDMETHODIMP CheckButton(int nCmdID, long bCheck) override;
  STDMETHODIMP IsButtonEnabled(int nCmdID, long* pbEnabled) override;
  STDMETHODIMP EnableButton(int nCmdID, long bEnable) override;
  STDMETHODIMP LoadDTMToolbar(IUnknown* pIUnkPresentation, long nCmdHandlerWnd) override;
  STDMETHODIMP LoadModuleToolbar(unsigned int tolbarID, LONG_PTR hModule, long nCmdHandlerWnd,
                                 IUnknown* pIGuiCommand, long bIsLeftMostToolBar) override;
  STDMETHODIMP SetDTMWriteHandling(long bWritable) override;
  STDMETHODIMP SetDisabledFunctionIDs(BSTR sDisabledFunctionIDs) override;
  STDMETHODIMP SetGuiXmlModel(IUnknown* pIUnkPresentation) override;
  STDMETHODIMP OnConnectionStatusChange(BSTR BusID, int iStatus) override;

 private:
  ui::Result OnMessage(const ui::Message& message) override;
  ui::Result OnCommand(WPARAM command);
  void OnTooltipRequest(NMTTDISPINFOW& request);
  std::wstring TooltipText(WPARAM command) const;
  HRESULT GetStateFlag(int command, BYTE flag, long* isSet) const;

  // False when there is no image list.
  bool CreateStrip(HINSTANCE module, UINT bitmapId, SIZE imageSize, int grow, COLORREF mask);
  void FitStrip() const;
  void AddModuleButtons(HINSTANCE module, const ToolbarResource& resource, bool leftMost);
  void DropModule();
  void PollModule();

  bars::ButtonStrip m_strip;
  com::Ptr<IGuiXmlModel> m_model;
  HINSTANCE m_tooltipModule = nullptr;  // null while tooltips are off
  std::wstring m_tooltipText;           // the tooltip window reads it after the request

  // The container's buttons, by command ID.
  std::map<WPARAM, HWND> m_handlers;
  std::map<WPARAM, std::wstring> m_labelIds;

  DeviceButtons m_device{m_strip};
  dispbase::FunctionGate m_gate;

  bars::CommandTarget m_module;
  bool m_moduleMode = false;
  std::map<WPARAM, std::wstring> m_moduleTexts;  // has an entry for each button of the module
};

}  // namespace toolbar
