/*
 * Keeps one tree per module behind the tabs of a tab control and shows that of the current module.
 * A module's number is at once its index in m_trees, the index of its tab and the number sent to
 * the command window, so the order of the trees must not change. AddModule builds the tree before
 * its tab, SelectModule swaps the pages, and PlacePage fits the current one into the window.
 * Messages from the trees leave through Report, while window notifications are handed to the trees
 * by OnNotify.
 */
#include "navigation/ModuleTabCtrl.h"

#include "navigation/ImageLists.h"
#include "navigation/Resource.h"
#include "platform/ui/Drawing.h"

namespace navigation {
namespace {

constexpr int kDefaultTabImage = 0;
constexpr int kMarginBeforePage = 4;
constexpr int kMarginAfterPage = 5;

}  // namespace

CModuleTabCtrl::CModuleTabCtrl(com::ObjectRoot& control)
    : m_control(control), m_tabImages(LoadOwnImageList(IDB_DEFAULT_TAB)), m_font(ui::MakeIconTitleFont()) {
  KeepAliveDuringMessages(control);
}

long CModuleTabCtrl::AddModule(const ModuleTab& tab) {
  const long module = ModuleCount();
  auto tree = std::make_unique<CTreeListCtrl>(
      m_control, tab.moduleId, tab.layout.expandsRoots,
      [this, module](MESSAGES message, ItemHandle item) { Report(module, message, item); });
  ListView& view = tree->View();
  // The tree is not in m_trees yet, so a failure here leaves the existing modules and their
  // numbers as they were.
  if (!view.Create(Handle())) throw com::Error(E_FAIL);
  for (const auto& [head, alignment, width] : tab.layout.columns) view.AppendColumn(head, alignment, width);
  view.SetImages(tab.treeImages);
  tree->SetLanguage(tab.language);
  m_trees.push_back(std::move(tree));

  // Font and images decide the height of the tabs, so they come before the page is placed.
  ui::SetFont(Handle(), m_font.get());
  InsertTab(module, tab.label, tab.iconPath);
  // The first module shows its page at once; later ones leave the current page alone. SelectModule
  // needs the tree to be in m_trees by now.
  if (module == 0) SelectModule(module);
  ui::Show(Handle(), true);
  return module;
}

void CModuleTabCtrl::InsertTab(long module, std::wstring label, const std::wstring& iconPath) {
  // A path that cannot be loaded gives a null icon and thus the default image. The image list
  // copies the icon, so the handle may go at the end of this function.
  const ui::Icon icon(
      static_cast<HICON>(LoadImageW(nullptr, iconPath.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE)));
  TCITEMW tab{.mask = TCIF_TEXT | TCIF_IMAGE,
              .pszText = label.data(),
              .iImage = icon ? ImageList_AddIcon(m_tabImages.get(), icon.get()) : kDefaultTabImage};
  TabCtrl_SetImageList(Handle(), m_tabImages.get());
  TabCtrl_InsertItem(Handle(), module, &tab);
}

bool CModuleTabCtrl::SetTabText(long module, std::wstring text) {
  TCITEMW tab{.mask = TCIF_TEXT, .pszText = text.data()};
  if (!TabCtrl_SetItem(Handle(), module, &tab)) return false;
  ui::Repaint(Handle());
  return true;
}

// Null for a number out of range, which callers use as their range check.
CTreeListCtrl* CModuleTabCtrl::Tree(long module) const {
  return module >= 0 && module < ModuleCount() ? m_trees[module].get() : nullptr;
}

long CModuleTabCtrl::FindModule(std::wstring_view moduleId) const {
  for (long module = 0; module < ModuleCount(); ++module) {
    if (m_trees[module]->ModuleId() == moduleId) return module;
  }
  return kNoModule;
}

void CModuleTabCtrl::SelectModule(long module) {
  if (module == m_current || !Tree(module)) return;
  // m_current changes before the old page is hidden, so Report already treats that page as hidden
  // and drops a selection change from it.
  if (CTreeListCtrl* previous = Tree(std::exchange(m_current, module))) {
    previous->View().Show(false);
  }
  PlacePage();
}

void CModuleTabCtrl::PlacePage() {
  if (!CurrentTree()) return;
  ListView& list = CurrentTree()->View();
  RECT tab{};
  TabCtrl_GetItemRect(Handle(), 0, &tab);
  // The page lies above the tabs. With a client width of 200 and tabs starting at 180, it spans 4
  // to 195 across and 4 to 175 down. Tabs starting at 9 or less leave no height, and the list is
  // hidden.
  const RECT page = {kMarginBeforePage, kMarginBeforePage, ui::ClientRect(Handle()).right - kMarginAfterPage,
                     tab.top - kMarginAfterPage};
  if (IsRectEmpty(&page)) return list.Show(false);
  ui::Move(list.Handle(), page);
  list.Show(true);
  // Setting the selection this way sends no TCN_SELCHANGE, so it does not come back as a user's
  // choice.
  TabCtrl_SetCurSel(Handle(), m_current);
}

void CModuleTabCtrl::Report(long module, MESSAGES message, ItemHandle item) const {
  // The selection on a hidden page moves when its item goes; that must not change the display.
  if (message == WM_SELCHANGED && module != m_current) return;
  if (m_commandWindow) SendMessageW(m_commandWindow, message, module, item);
}

ui::Result CModuleTabCtrl::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS: return 0;
    case WM_CHAR:
      // From the frame, with a virtual key. The answer lets the key go on to the list view.
      if (CurrentTree()) CurrentTree()->OnItemKey(message.wParam);
      return 0;
    case WM_LBUTTONDOWN: return DefaultWhileBusy(message);
    case WM_DESTROY:
      // The parent gets WM_DESTROY before its child windows are destroyed, so this is still in
      // time for the list views.
      for (const auto& tree : m_trees) tree->View().OutliveParentIfBusy();
      return ui::kUnhandled;
    // The list views ask their parent for this and then send their notices in the Unicode form.
    case WM_NOTIFYFORMAT: return NFR_UNICODE;
    case WM_NOTIFY: return OnNotify(message.lParam);
    default: return ui::kUnhandled;
  }
}

ui::Result CModuleTabCtrl::OnNotify(LPARAM notice) {
  // Hidden pages are asked too; the first tree with a result ends the search.
  for (const auto& tree : m_trees) {
    if (const ui::Result result = tree->OnNotify(notice)) return result;
  }
  return ui::kUnhandled;
}

}  // namespace navigation
