// The two scroll bars of the dialog's window.
#pragma once

#include "displaydlg/rules/Scrolling.h"
#include "platform/ui/Window.h"

namespace displaydlg {

class ScrollBars {
 public:
  explicit ScrollBars(const ui::Window& window) : m_window(window) {}

  POINT Position() const { return {m_bars[SB_HORZ].position, m_bars[SB_VERT].position}; }
  // `bar` is SB_HORZ or SB_VERT.
  bool Shown(int bar) const { return m_bars[bar].shown; }
  // True when the position changed.
  bool Scroll(int bar, WPARAM request);

  // Shows the bars that content of this size needs. True when that changed a position.
  bool FixScrollBars(SIZE content);

 private:
  struct Bar {
    bool shown = false;
    long position = 0;
    long maximum = 0;
  };

  long Page(int bar) const;
  void Fit(SIZE content);
  void Publish(int bar);

  const ui::Window& m_window;
  Bar m_bars[2];
  bool m_fixing = false;
};

}  // namespace displaydlg
