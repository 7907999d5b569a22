#include "frame/panes/GuiNavigationHost.h"

#include "frame/Resources.h"
#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"

namespace frame {

CGuiNavigationHost::CGuiNavigationHost() : PaneHost(IDD_NAVIGATION_HOST, progid::kNavigation) {}

void CGuiNavigationHost::OnInitDialog() {
  CreateControl();
  if (const auto tree = Control()) {
    com::Check(tree->LoadStdImageList(ResourceInstance(), IDB_TREE, BITMAP_KEY_COLOR));
  }
}

HWND CGuiNavigationHost::TreeWindow() const {
  long window = 0;
  if (const auto tree = Control()) tree->GetControlWindow(&window);
  return ui::ToWindow(window);
}

void CGuiNavigationHost::FocusTree() {
  if (const auto tree = Control()) tree->KXSetFocus();
}

void CGuiNavigationHost::ExpandTreePath(const std::wstring& path) {
  if (const auto tree = Control(); tree && !path.empty()) tree->ExpandTreePath(com::Bstr(path));
}

}  // namespace frame
