// The panes of the frame's window, and how they share it:
//
//   menu bar
//   toolbar
//   header
//   tree | displays
//        | navigation bar
#pragma once

#include "frame/displays/GuiDisplayHost.h"
#include "frame/panes/GuiDisplayNavbarHost.h"
#include "frame/panes/GuiHeaderHost.h"
#include "frame/panes/GuiMenubarHost.h"
#include "frame/panes/GuiNavigationHost.h"
#include "frame/panes/GuiToolbarHost.h"
#include "platform/ui/Splitter.h"

namespace frame {

class Panes {
 public:
  explicit Panes(const Session& session);

  // All but the menu bar; on a failure, none. They have no width until Uncover.
  void Create();
  void CreateMenuBar();
  void Destroy();

  // The splash has gone.
  void Uncover();
  void LayOut();
  // Makes room for a navigation bar whose logo has changed.
  void FitNavbar();
  void HideNavbar() { m_displaySplitter.ShowOnly(ui::Splitter::Pane::First); }
  // The height that the bar measured: 0 for a bar without items, which takes no room.
  void SetMenuHeight(std::optional<int> height);

  // Each also sets its toolbar button.
  void ShowTree(bool show);
  void ShowHeader(bool show);
  void ShowPictures(bool show);

  // While an online function has no connection, the whole window is hidden and takes no input.
  void Disable();
  void Enable();

  CGuiMenubarHost menuBar;
  CGuiToolbarHost toolbar;
  CGuiHeaderHost header;
  CGuiNavigationHost navigation;
  CGuiDisplayNavbarHost navbar;
  CGuiDisplayHost displays;

 private:
  bool CreateWindows();

  const Session& m_session;
  ui::Splitter m_treeSplitter{ui::Splitter::Layout::SideBySide};
  ui::Splitter m_displaySplitter{ui::Splitter::Layout::Stacked, ui::Splitter::Pane::Second};
  int m_menuHeight = 0;
  bool m_headerShown = true;
  bool m_uncovered = false;
};

}  // namespace frame
