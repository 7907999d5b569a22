#include "navigation/NavigationCtrl.h"

#include "navigation/ImageLists.h"
#include "navigation/Resource.h"
#include "navigation/list/CommandQueue.h"
#include "platform/com/Bstr.h"
#include "platform/text/Strings.h"
#include "platform/ui/ImageStrip.h"

namespace navigation {
namespace {

constexpr long kNoImageList = -1;

}  // namespace

CNavigationCtrl::CNavigationCtrl() : Extends(__uuidof(NavigationCtrl), IDD_NAVIGATION) {
  // The container need not have asked for the classes that our dialog names.
  const INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&classes);
  m_imageLists.push_back(MakeImageList());
}

template <class Action>
HRESULT CNavigationCtrl::WithTree(long module, Action&& action) {
  if (CTreeListCtrl* tree = m_tabs.Tree(module)) GuardAlive([&] { action(*tree); });
  return S_OK;
}

void CNavigationCtrl::OnInitDialog() { m_tabs.Subclass(Item(IDC_MODULE_TABS)); }

ui::Result CNavigationCtrl::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_SIZE:
      ui::Move(m_tabs.Handle(), ui::ClientRect(Handle()));
      m_tabs.PlacePage();
      return 0;
    case WM_SETCURSOR:
      if (CTreeListCtrl* tree = m_tabs.CurrentTree()) {
        if (AreTreeCommandsRunning() && tree->View().ShowWaitCursor()) return TRUE;
      }
      break;
    case WM_NOTIFY:
      if (ui::NoticeHeader(message.lParam).code != TCN_SELCHANGE) break;
      m_tabs.SelectModule(TabCtrl_GetCurSel(m_tabs.Handle()));
      return 0;
    case WM_DESTROY: m_tabs.OutliveParentIfBusy(); break;
    case WM_KX_SETFOCUS:
    case WM_KX_KILLFOCUS: return 0;
  }
  return CompositeControl::OnMessage(message);
}

STDMETHODIMP CNavigationCtrl::Initialize(IUnknown* punkModel, IUnknown* punkManager) {
  return GuardAlive([&] {
    m_model = com::Query<IGuiXmlModel>(punkModel);
    m_manager = com::Query<ISDKManager>(punkManager);
  });
}

STDMETHODIMP CNavigationCtrl::SetCmdHandlerWnd(long hWndCmd) {
  m_commandWindow = ui::ToWindow(hWndCmd);
  if (!m_tabs.Handle()) return S_FALSE;
  m_tabs.SetCommandWindow(m_commandWindow);
  return S_OK;
}

HWND CNavigationCtrl::CurrentList() const {
  return m_tabs.CurrentTree() ? m_tabs.CurrentTree()->View().Handle() : nullptr;
}

STDMETHODIMP CNavigationCtrl::GetControlWindow(long* hWndControl) {
  return com::Guard([&] { com::Put(hWndControl, ui::ToLong(CurrentList())); });
}

STDMETHODIMP CNavigationCtrl::KXSetFocus() {
  return GuardAlive([&] {
    if (CurrentList()) SetFocus(CurrentList());
  });
}

STDMETHODIMP CNavigationCtrl::LoadStdImageList(LONG_PTR hResource, long nResID, long crMask) {
  ui::Bitmap strip = ui::LoadStrip(reinterpret_cast<HINSTANCE>(hResource), nResID);
  return ui::AddStrip(m_imageLists.front().get(), std::move(strip), crMask) ? S_OK : E_FAIL;
}

STDMETHODIMP CNavigationCtrl::LoadUserImageList(LONG_PTR hResource, long nResID, long crMask,
                                                long* pnImageListID) {
  return com::Guard([&] {
    com::Put(pnImageListID, kNoImageList);
    *pnImageListID = AppendImageList(ui::LoadStrip(reinterpret_cast<HINSTANCE>(hResource), nResID), crMask);
    return *pnImageListID == kNoImageList ? E_FAIL : S_OK;
  });
}

STDMETHODIMP CNavigationCtrl::LoadUserImageListFromFile(BSTR strBmpPath, long crMask, long* pnImageListID) {
  return com::Guard([&] {
    com::Put(pnImageListID, kNoImageList);
    *pnImageListID = AppendImageList(ui::LoadStrip(com::Text(strBmpPath)), crMask);
    return *pnImageListID == kNoImageList ? S_FALSE : S_OK;
  });
}

long CNavigationCtrl::AppendImageList(ui::Bitmap strip, COLORREF keyColor) {
  if (!strip) return kNoImageList;
  ui::AddStrip(m_imageLists.emplace_back(MakeImageList()).get(), std::move(strip), keyColor);
  return static_cast<long>(m_imageLists.size()) - 1;
}

STDMETHODIMP CNavigationCtrl::AddModule(BSTR strIconPath, BSTR strLabel, long nImageListID, BSTR strLanguage,
                                        BSTR strModuleId, long* pnModuleID) {
  if (!m_model || !pnModuleID) return E_POINTER;
  return GuardAlive([&] {
    const bool hasImages = nImageListID >= 0 && nImageListID < std::ssize(m_imageLists);
    const ModuleTab tab{.moduleId = com::Text(strModuleId),
                        .label = com::Text(strLabel),
                        .iconPath = com::Text(strIconPath),
                        .language = com::Text(strLanguage),
                        .treeImages = hasImages ? m_imageLists[nImageListID].get() : nullptr,
                        .layout = ReadModuleLayout(*m_model, com::Text(strModuleId))};
    m_itemsShown = tab.layout.itemsShown;
    *pnModuleID = m_tabs.AddModule(tab);
  });
}

STDMETHODIMP CNavigationCtrl::SetActiveModule(long nModuleID) {
  return GuardAlive([&] { m_tabs.SelectModule(nModuleID); });
}

STDMETHODIMP CNavigationCtrl::GetActiveModule(long* pnModuleID) {
  return com::Guard([&] {
    if (m_tabs.CurrentTree()) com::Put(pnModuleID, m_tabs.CurrentModule());
  });
}

STDMETHODIMP CNavigationCtrl::OnLanguageIDChangeModuleItem(long nModuleID, BSTR strLabel, BSTR strLang) {
  bool tabRenamed = false;
  WithTree(nModuleID, [&](CTreeListCtrl& tree) {
    tree.SetLanguage(com::Text(strLang));
    tabRenamed = m_tabs.SetTabText(nModuleID, com::Text(strLabel));
    for (int column = 0; m_model && column < kColumnCount; ++column) {
      tree.View().SetColumnHead(column, ReadColumnHead(*m_model, column));
    }
  });
  return tabRenamed ? S_OK : E_FAIL;
}

STDMETHODIMP CNavigationCtrl::AddRootMenu(long nModuleID, BSTR strID, BSTR strLabel, long nIconID, long nType,
                                          long* pnItemHandle) {
  return InsertTreeItem(nModuleID, kNoItem, strID, strLabel, nIconID, nType, pnItemHandle);
}

STDMETHODIMP CNavigationCtrl::InsertTreeItem(long nModuleID, long nParentItem, BSTR strID, BSTR strLabel,
                                             long nIconID, long nType, long* pnItemHandle) {
  if (!m_tabs.Tree(nModuleID)) return S_FALSE;
  if (!pnItemHandle) return E_POINTER;
  *pnItemHandle = kNoItem;
  // A root is in no menu, so it would wait for ever for the report that shows it.
  const bool menuVisible = m_itemsShown || nParentItem == kNoItem;
  return WithTree(nModuleID, [&](CTreeListCtrl& tree) {
    *pnItemHandle = tree.AddItem({.id = com::Text(strID),
                                  .type = static_cast<ItemType>(nType),
                                  .icon = nIconID,
                                  .texts = {com::Text(strLabel)},
                                  .menuVisible = menuVisible,
                                  .parent = nParentItem});
  });
}

STDMETHODIMP CNavigationCtrl::ExpandRoot(long nModuleID) {
  return WithTree(nModuleID, [&](CTreeListCtrl& tree) {
    if (m_tabs.HasCommandWindow()) tree.ExpandRoots();
  });
}

STDMETHODIMP CNavigationCtrl::ExpandTreePath(BSTR sTreePath) {
  const std::wstring_view path = sTreePath ? sTreePath : L"";
  const size_t slash = path.find(L'/');
  if (slash == 0 || slash == path.npos) return S_OK;
  const long module = m_tabs.FindModule(path.substr(0, slash));
  return WithTree(module, [&](CTreeListCtrl& tree) {
    m_tabs.SelectModule(module);
    tree.ExpandPath(path.substr(slash + 1));
  });
}

STDMETHODIMP CNavigationCtrl::SelectTreeItem(long nModuleID, long nTreeItem, long bForward) {
  return WithTree(nModuleID, [&](CTreeListCtrl& tree) {
    m_tabs.SelectModule(nModuleID);
    tree.SelectItem(nTreeItem, bForward ? Direction::Forward : Direction::Backward);
  });
}

STDMETHODIMP CNavigationCtrl::UpdateLabel(long nModuleID, long nItemHandle, BSTR strLabel) {
  return WithTree(nModuleID, [&](CTreeListCtrl& tree) {
    tree.SetText(nItemHandle, TREE_COLUMN_ID_LABEL, com::Text(strLabel));
  });
}

STDMETHODIMP CNavigationCtrl::OnLanguageIDChangeTreeItem(long nModuleID, long nItemHandle, BSTR strLabel) {
  return UpdateLabel(nModuleID, nItemHandle, strLabel);
}

STDMETHODIMP CNavigationCtrl::SetConditionalLabels(long nModuleID, long nItemHandle, VARIANT varLabels) {
  return WithTree(nModuleID, [&](CTreeListCtrl& tree) { tree.SetConditionalLabels(nItemHandle, varLabels); });
}

STDMETHODIMP CNavigationCtrl::UpdateLabelRef(long nModuleID, long nItemHandle, VARIANT varLabelRef) {
  return WithTree(nModuleID, [&](CTreeListCtrl& tree) { tree.SelectLabel(nItemHandle, varLabelRef); });
}

STDMETHODIMP CNavigationCtrl::UpdateVariable(long nModuleID, long nItemHandle, BSTR strValue) {
  return WithTree(nModuleID, [&](CTreeListCtrl& tree) {
    tree.SetText(nItemHandle, TREE_COLUMN_ID_VALUE, text::Trim(com::Text(strValue)));
  });
}

STDMETHODIMP CNavigationCtrl::UpdateVariableUnit(long nModuleID, long nItemHandle, BSTR strUnit) {
  return WithTree(nModuleID, [&](CTreeListCtrl& tree) {
    tree.SetText(nItemHandle, TREE_COLUMN_ID_UNIT, com::Text(strUnit));
  });
}

STDMETHODIMP CNavigationCtrl::UpdateIcon(long nModuleID, long nItemHandle, int nIcon) {
  return WithTree(nModuleID, [&](CTreeListCtrl& tree) { tree.SetIcon(nItemHandle, nIcon); });
}

STDMETHODIMP CNavigationCtrl::UpdateValidity(long nModuleID, long nItemHandle, long nValidity) {
  return WithTree(nModuleID, [&](CTreeListCtrl& tree) {
    tree.SetFlag(nItemHandle, &TreeListItem::valid, nValidity != 0);
  });
}

STDMETHODIMP CNavigationCtrl::UpdateDisplayValidity(long nModuleID, long nItemHandle, long nValidity) {
  return WithTree(nModuleID, [&](CTreeListCtrl& tree) {
    const MESSAGES message = nValidity ? WM_DISPLAYVALIDITYSET : WM_DISPLAYVALIDITYRESET;
    if (m_commandWindow) SendMessageW(m_commandWindow, message, nModuleID, nItemHandle);
    tree.SetFlag(nItemHandle, &TreeListItem::displayValid, nValidity != 0);
  });
}

STDMETHODIMP CNavigationCtrl::UpdateMenuVisibilty(long nModuleID, long nItemHandle, long bVisible) {
  return WithTree(nModuleID, [&](CTreeListCtrl& tree) {
    tree.SetFlag(nItemHandle, &TreeListItem::menuVisible, bVisible != 0);
  });
}

STDMETHODIMP CNavigationCtrl::UpdateMenu(long nModuleID, long nItemHandle, VARIANT vari) {
  return WithTree(nModuleID, [&](CTreeListCtrl& tree) {
    // Copied first, since the frame may release its owner while the rows change; kept only afterwards,
    // since the reports of submenus may come in meanwhile.
    com::Variant report(vari);
    tree.ApplyMenuRows(nItemHandle, report);
    if (!m_commandWindow) return;
    m_lastMenu = std::move(report);
    SendMessageW(m_commandWindow, WM_ITEMGOTMENU, nModuleID, nItemHandle);
  });
}

STDMETHODIMP CNavigationCtrl::GetLastMenu(VARIANT* pvarMenu) {
  return com::Guard([&] { com::Put(pvarMenu, m_lastMenu); });
}

}  // namespace navigation
