// The pane of the navigation tree.
#pragma once

#include "frame/panes/PaneHost.h"
#include "interfaces/Navigation.h"

namespace frame {

class CGuiNavigationHost : public PaneHost<INavigationCtrl> {
 public:
  CGuiNavigationHost();

  // The list of the current tab; null without one.
  HWND TreeWindow() const;
  void FocusTree();
  void ExpandTreePath(const std::wstring& path);

 private:
  void OnInitDialog() override;
};

}  // namespace frame
