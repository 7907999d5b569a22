// The band that shows who the device is and how it is doing: up to nine fields between two pictures.
// It is the container of its fields, which ask it for a new layout when they grow.
#pragma once

#include <memory>
#include <vector>

#include "bars/header/HeaderPictures.h"
#include "interfaces/Header.h"
#include "platform/ax/CompositeControl.h"
#include "platform/ui/Handles.h"

namespace header {

class CHeaderControl : public com::Extends<ax::CompositeControl, IHeaderControl, IBaseDisplayDlg> {
 public:
  CHeaderControl();

  // IHeaderControl. The mode shows in the choice of fields alone, so its two setters only repaint.
  STDMETHODIMP Initialize(IUnknown* punkModel, IUnknown* punkManager, IUnknown* punkSDKDDProcessing,
                          int iStatus, long hWndHostWindow, long bHeaderLeftLogoOnTop,
                          long bHeaderRightLogoOnTop, int iHeaderBackgroundColor, BSTR bstrModuleID,
                          int iFunctionID) override;
  STDMETHODIMP SetOnline() override { return Repaint(); }
  STDMETHODIMP SetOffline() override { return Repaint(); }
  STDMETHODIMP Disconnect(long bEnableReconnect) override;
  STDMETHODIMP SetResourceInstance(LONG_PTR, long, long) override { return S_OK; }
  STDMETHODIMP OnLanguageIDChange(IUnknown* punkModel) override;
  STDMETHODIMP Connect(int iStatus) override;
  STDMETHODIMP GetNeededHeight(long* lNeededHeight) override;
  STDMETHODIMP LockGUI() override;
  STDMETHODIMP UnlockGUI() override;

  // IBaseDisplayDlg
  STDMETHODIMP LayoutDisplay() override;
  STDMETHODIMP SetValidity(BSTR, VARIANT) override { return S_OK; }
  STDMETHODIMP UpdateMenuItems(VARIANT) override { return S_OK; }
  STDMETHODIMP SetHandling(BSTR, VARIANT) override { return S_OK; }
  STDMETHODIMP RestoreFocus(long) override { return S_OK; }
  STDMETHODIMP SetMenuItemsExt(VARIANT) override { return S_OK; }
  STDMETHODIMP SetType(long, long) override { return S_OK; }

 private:
  // Whoever calls a field holds a copy, since the call may disconnect the header.
  using Fields = Grid<std::shared_ptr<HeaderField>>;

  ui::Result OnMessage(const ui::Message& message) override;
  HRESULT Repaint();

  // Fills the free cells. S_FALSE without the SDK's objects, or when a field ended the build.
  HRESULT CreateFields(int status);
  template <class Call>
  HRESULT ForEachControl(Call call);
  // Returns the height that the fields need.
  long Layout();

  FieldContext m_context;
  Fields m_fields;
  std::shared_ptr<HeaderField> m_building;              // while it is set up
  std::vector<std::shared_ptr<HeaderField>> m_leaving;  // while they are disconnected
  HeaderPictures m_pictures;
  bool m_fieldsConnected = true;
  long m_neededHeight = 0;
  HWND m_hostWindow = nullptr;  // told when the header wants to grow
  ui::Brush m_background;
};

}  // namespace header
