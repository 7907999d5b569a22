// Shows the menus of the description and of the current module as a real menu bar, and turns the user's
// choices into commands for the frame, commands for the module, or writes to the device.
#pragma once

#include <memory>
#include <optional>

#include "bars/common/ButtonStrip.h"
#include "bars/menubar/ButtonTooltips.h"
#include "bars/menubar/ExternMenu.h"
#include "bars/menubar/building/MenuBuilder.h"
#include "bars/menubar/enumeration/MenuParameterObserver.h"
#include "platform/ax/CompositeControl.h"

namespace menubar {

class CMenubarControl : public com::Extends<ax::CompositeControl, IMenuBarCtrl, ISDKObserverCallback> {
 public:
  CMenubarControl();

  // IMenuBarCtrl
  STDMETHODIMP Initialize(IUnknown* punkModel, IUnknown* punkManager, int iStatus) override;
  STDMETHODIMP LoadDtmMenu(IUnknown* pIUnkPresentation, long nCmdHandlerWnd, long* nMenuHeight) override;
  STDMETHODIMP LoadModuleMenu(IUnknown* pIUnkPresentation, long nCmdHandlerWnd, BSTR bstrModuleID) override;
  STDMETHODIMP RemoveModuleMenu(BSTR bstrModuleID) override;
  STDMETHODIMP LoadModuleMenuH(unsigned int menuID, unsigned int AcceleratorID, LONG_PTR hGlobal,
                               IUnknown* pIResInfoPtr) override;
  STDMETHODIMP GetControlWindow(long* hWndControl) override;
  STDMETHODIMP Disconnect() override;
  STDMETHODIMP SetDTMWriteHandling(long bWritable) override;

  // IMenuBarCtrl: a bar of buttons in place of the menu bar, in ButtonBar.cpp
  STDMETHODIMP GetMaxSize(long* pnWidth, long* pnHeight) override;
  STDMETHODIMP LoadImageList(IUnknown* pIUnkPresentation, long nCmdHandlerWnd, LONG_PTR hResource,
                             unsigned int nResID, int cx, int nGrow, unsigned int crMask) override;
  STDMETHODIMP AddButton(BSTR item, int nCmdID, long nCmdHandlerWnd, int cState, int cStyle) override;
  STDMETHODIMP LoadToolbarImageList(long nCmdHandlerWnd, LONG_PTR hResource, unsigned int nResID, int cx,
                                    int nGrow, unsigned int crMask) override;
  STDMETHODIMP AddToolbarButton(int nBmpID, int nCmdID, long nCmdHandlerWnd, int cState, int cStyle) override;

  // ISDKObserverCallback
  STDMETHODIMP OnChange(long handle, VARIANT value) override;

 private:
  // Whoever calls them works on a copy, since a call to the SDK may rebuild the list.
  using Observers = std::vector<std::shared_ptr<MenuParameterObserver>>;

  ui::Result OnMessage(const ui::Message& message) override;
  ui::Result OnCommand(const ui::Message& message);
  void Write(WPARAM command);

  void DropObservers();
  HRESULT BuildDeviceBar(IGuiXmlModel* model);
  void AddEnumObserver(HMENU parent, const MenubarItemRow& row, IGuiXmlModel& model);
  // Takes the menus of the last module off the bar, so that those of the next do not join them.
  void DropModule();
  void ShowModulePopups();
  // False when the images cannot be loaded.
  bool CreateButtonBar(bars::ButtonStrip::Look look, LONG_PTR module, UINT bitmapId, int imageWidth, int grow,
                       COLORREF mask);

  com::Ptr<ISDKManager> m_manager;
  int m_channel = dispbase::kOfflineChannel;
  bool m_writable = true;

  MenuStrip m_strip{*this};
  MenuCommands m_commands;
  Observers m_observers;
  std::optional<WPARAM> m_writeDue;  // the command of an entry chosen inside another call into the SDK
  ExternMenu m_extern{m_strip};
  bars::ButtonStrip m_buttons;
  ButtonTooltips m_tooltips;  // off, since the interface names no module for them
};

}  // namespace menubar
