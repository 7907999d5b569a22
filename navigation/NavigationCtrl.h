// The navigation control: a tab for each module of the GUI description, with the module's tree on its page.
// The frame fills it and keeps it current; it tells the frame's command window what is selected and shown.
#pragma once

#include <vector>

#include "interfaces/Navigation.h"
#include "interfaces/Sdk.h"
#include "navigation/ModuleTabCtrl.h"
#include "platform/ax/CompositeControl.h"
#include "platform/com/Variant.h"

namespace navigation {

class CNavigationCtrl : public com::Extends<ax::CompositeControl, INavigationCtrl> {
 public:
  CNavigationCtrl();

  // The control
  STDMETHODIMP Initialize(IUnknown* punkModel, IUnknown* punkManager) override;
  STDMETHODIMP SetCmdHandlerWnd(long hWndCmd) override;
  STDMETHODIMP GetControlWindow(long* hWndControl) override;
  STDMETHODIMP KXSetFocus() override;
  STDMETHODIMP Disconnect() override { return S_OK; }
  STDMETHODIMP SetStatus(short) override { return S_OK; }

  // Images
  STDMETHODIMP LoadStdImageList(LONG_PTR hResource, long nResID, long crMask) override;
  STDMETHODIMP LoadUserImageList(LONG_PTR hResource, long nResID, long crMask, long* pnImageListID) override;
  STDMETHODIMP LoadUserImageListFromFile(BSTR strBmpPath, long crMask, long* pnImageListID) override;

  // Modules
  STDMETHODIMP AddModule(BSTR strIconPath, BSTR strLabel, long nImageListID, BSTR strLanguage,
                         BSTR strModuleId, long* pnModuleID) override;
  STDMETHODIMP SetActiveModule(long nModuleID) override;
  STDMETHODIMP GetActiveModule(long* pnModuleID) override;
  STDMETHODIMP OnLanguageIDChangeModuleItem(long nModuleID, BSTR strLabel, BSTR strLang) override;

  // Building and opening a tree
  STDMETHODIMP AddRootMenu(long nModuleID, BSTR strID, BSTR strLabel, long nIconID, long nType,
                           long* pnItemHandle) override;
  STDMETHODIMP InsertTreeItem(long nModuleID, long nParentItem, BSTR strID, BSTR strLabel, long nIconID,
                              long nType, long* pnItemHandle) override;
  STDMETHODIMP ExpandRoot(long nModuleID) override;
  STDMETHODIMP ExpandTreePath(BSTR sTreePath) override;
  STDMETHODIMP SelectTreeItem(long nModuleID, long nTreeItem, long bForward) override;

  // What an item shows
  STDMETHODIMP UpdateLabel(long nModuleID, long nItemHandle, BSTR strLabel) override;
  STDMETHODIMP OnLanguageIDChangeTreeItem(long nModuleID, long nItemHandle, BSTR strLabel) override;
  STDMETHODIMP SetConditionalLabels(long nModuleID, long nItemHandle, VARIANT varLabels) override;
  STDMETHODIMP UpdateLabelRef(long nModuleID, long nItemHandle, VARIANT varLabelRef) override;
  STDMETHODIMP UpdateVariable(long nModuleID, long nItemHandle, BSTR strValue) override;
  STDMETHODIMP UpdateVariableUnit(long nModuleID, long nItemHandle, BSTR strUnit) override;
  STDMETHODIMP UpdateIcon(long nModuleID, long nItemHandle, int nIcon) override;

  // Whether an item shows
  STDMETHODIMP UpdateValidity(long nModuleID, long nItemHandle, long nValidity) override;
  STDMETHODIMP UpdateDisplayValidity(long nModuleID, long nItemHandle, long nValidity) override;
  STDMETHODIMP UpdateMenuVisibilty(long nModuleID, long nItemHandle, long bVisible) override;
  STDMETHODIMP UpdateMenu(long nModuleID, long nItemHandle, VARIANT vari) override;
  STDMETHODIMP GetLastMenu(VARIANT* pvarMenu) override;

 private:
  void OnInitDialog() override;
  ui::Result OnMessage(const ui::Message& message) override;

  // Runs `action` on the module's tree list, if there is one. The answer is S_OK whatever happens.
  template <class Action>
  HRESULT WithTree(long module, Action&& action);
  long AppendImageList(ui::Bitmap strip, COLORREF keyColor);
  HWND CurrentList() const;

  com::Ptr<IGuiXmlModel> m_model;
  com::Ptr<ISDKManager> m_manager;
  std::vector<ui::ImageList> m_imageLists;  // the first is the standard one
  CModuleTabCtrl m_tabs{*this};
  HWND m_commandWindow = nullptr;
  com::Variant m_lastMenu;
  bool m_itemsShown = true;
};

}  // namespace navigation
