// Moves the keyboard focus between the tree and the display, and brings each key to where it is understood.
// Tab goes from the tree through the fields of the display and then out of the frame.
#pragma once

#include "frame/manager/Panes.h"

namespace frame {

class Keyboard {
 public:
  Keyboard(const ui::Window& frame, Panes& panes) : m_frame(frame), m_panes(panes) {}

  // True when the message was consumed.
  bool PreTranslate(MSG& message);

  // The window that gets the focus when it comes to the frame from outside.
  void Remember(HWND window) { m_lastActive = window; }
  // False when there is neither such a window nor a tree.
  bool RestoreFocus();
  void MoveFocus(HWND from, HWND to);
  bool IsMovingFocus() const { return m_movingFocus; }

 private:
  bool OnKeyDown(MSG& message);
  bool OnTab(bool backwards);
  bool OnTabInDisplay(HWND focus, bool backwards);
  bool OnTabInTree(HWND tree, bool backwards);
  bool OnNavigationKey(MSG& message);
  bool FocusTree();
  HWND Tree() const;

  const ui::Window& m_frame;
  Panes& m_panes;
  HWND m_lastActive = nullptr;
  bool m_movingFocus = false;
};

}  // namespace frame
