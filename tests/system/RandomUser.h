// Works the window at random with keys and mouse, and tells the oracle of each input before it gives it.
#pragma once

#include "tests/system/Visit.h"

namespace system_test {

class RandomUser : Visit {
 public:
  // Needs a frame that has started.
  explicit RandomUser(const Visit& visit);

  void Act();

 private:
  void SelectRow();
  void SelectTab();
  void FollowPath();
  void FillIn();
  void EnterField();
  void TypeText();
  void PressAnyKey();
  void ClickAnywhere();
  void TurnWheel();
  void ChooseMenuItem();
  void PressToolbarButton();
  void Resize();
  void LeaveWindow();

  void Press(WORD key, WORD modifier = 0);
  void ClickAt(POINT screen);
  void ClickIn(HWND window, RECT area);

  // Found once: a search through all of the frame's windows takes longer than most steps.
  const HWND m_tabs;
  const HWND m_displayArea;
  const HWND m_menuBar;
  const std::vector<HWND> m_toolbarControls;
};

}  // namespace system_test
