// The extern module with every optional interface. Its init string may also hold
//   Link=Module/Menu   a path of the tree, offered as a link while a navigation callback is there
//   Width=, Height=    its size in a display, across label and value
//   Resources=None     it names no resource library
#pragma once

#include "interfaces/ExternModule.h"
#include "simulator/module/server/PlainModule.h"

namespace sim {

class FullModule : public com::Extends<PlainModule, ISDKModuleGui, ISDKDisplayService, ISDKGuiCommand,
                                       ISTDGUIModuleLayout, ISTDGUIModuleNavigate> {
 public:
  FullModule() : Extends(__uuidof(SimExternModule)) {}

  // ISimModule
  STDMETHODIMP Resize(long label, long value, long unit, long height) override;
  STDMETHODIMP Navigate(BSTR path) override;
  STDMETHODIMP DetachCallbacks() override;

  // ISDKModule
  STDMETHODIMP Initialize(BSTR moduleId, long functionId, BSTR initString, IUnknown* manager) override;

  // ISDKModuleGui
  STDMETHODIMP Reserved1() override { return Told(L"Reserved"); }
  STDMETHODIMP GetMenuID(unsigned int* id) override;
  STDMETHODIMP GetAcceleratorID(unsigned int* id) override { return GetMenuID(id); }
  STDMETHODIMP GetToolbarID(unsigned int* id) override { return GetMenuID(id); }

  // ISDKDisplayService
  STDMETHODIMP GetResourceLibrary(BSTR language, BSTR* path) override;

  // ISDKGuiCommand: of Start and Stop one is enabled, Stop at first, and Grid is checked while it shows.
  STDMETHODIMP Execute(long commandId) override;
  STDMETHODIMP QueryCommandState(long commandId, VARIANT_BOOL* checked, VARIANT_BOOL* enabled) override;

  // ISTDGUIModuleLayout
  STDMETHODIMP ReleaseLayoutCB() override;
  STDMETHODIMP GetDimension(long* label, long* value, long* unit, long* height) override;
  STDMETHODIMP SetLayout(long label, long value, long unit) override;
  STDMETHODIMP SetLayoutCB(ISTDGUIModuleLayoutCB* callback) override;

  // ISTDGUIModuleNavigate
  STDMETHODIMP ReleaseNavigateCB() override;
  STDMETHODIMP SetNavigateCB(ISTDGUIModuleNavigateCB* callback) override;

 private:
  struct Dimension {
    long label = 100, value = 140, unit = 0, height = 160;
  };

  ui::Result OnMessage(const ui::Message& message) override;
  std::wstring LinkText() const override;
  bool IsOnLink(POINT point) const;

  Dimension m_dimension;
  com::Ptr<ISTDGUIModuleLayoutCB> m_layout;
  com::Ptr<ISTDGUIModuleNavigateCB> m_navigation;
};

}  // namespace sim
