// The real menu bar on the control's window: the device's popups, and after them those of one module.
#pragma once

#include "bars/menubar/strip/LabelPainter.h"
#include "platform/ui/Window.h"

namespace menubar {

class MenuStrip {
 public:
  explicit MenuStrip(const ui::Window& window);

  // Hears of each change of the bar's height.
  void SetCommandWindow(HWND window) { m_commandWindow = window; }
  HWND CommandWindow() const { return m_commandWindow; }

  HMENU Bar() const { return m_bar.get(); }
  // Destroys the present bar. What is appended to the new one from now on is a module's.
  void Replace(ui::Menu bar);
  void RemoveModulePopups();
  // Puts the bar on the window, as it is now, and shows it.
  void Show();
  // Before the window goes, which would destroy the bar behind our back.
  void TakeFromWindow();

  // Inserts an owner-drawn popup; the parent owns it from then on.
  void InsertDrawn(HMENU parent, int position, ui::Menu popup, const std::wstring& label,
                   bool enabled = true);
  void AppendDrawn(HMENU parent, ui::Menu popup, const std::wstring& label, bool enabled = true);
  void Redraw();

  // Measures the bar for a caller that reports the height itself; nothing while there is no bar.
  std::optional<int> TakeHeight();
  // Measures the bar and posts a changed height.
  void ReportHeight();

  void OnSize();
  void OnMeasureItem(MEASUREITEMSTRUCT& item) { m_painter.Measure(item, m_height); }
  void OnDrawItem(const DRAWITEMSTRUCT& item);

 private:
  static constexpr int kUsualHeight = 19;

  void MoveTo(int top) const;

  const ui::Window& m_window;
  HWND m_commandWindow = nullptr;
  ui::Menu m_bar;
  int m_deviceItems = 0;
  int m_height = kUsualHeight;
  LabelPainter m_painter;
};

}  // namespace menubar
