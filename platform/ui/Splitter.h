// Two panes with a bar between them that the user can drag.
// Commands and notifications of the panes go on to the splitter's parent.
#pragma once

#include "platform/ui/Window.h"

namespace ui {

class Splitter : public Window {
 public:
  enum class Layout { SideBySide, Stacked };
  // The left or top pane is the first.
  enum class Pane { First, Second };
  static constexpr int kBarSize = 4;

  // When the splitter is resized, the `fixed` pane keeps its size.
  explicit Splitter(Layout layout, Pane fixed = Pane::First) : m_layout(layout), m_fixed(fixed) {}

  bool Create(HWND parent, const RECT& rect, DWORD exStyle = 0);
  // The panes are children of the splitter.
  void SetPanes(HWND first, HWND second);
  void SetMinimumPaneSize(int pixels);
  // Replaces the system's sizing cursor over the bar.
  void SetBarCursor(HCURSOR cursor) { m_cursor = cursor; }

  // Gives one pane all the room and hides the other; nothing shows both again, at the position they had.
  void ShowOnly(std::optional<Pane> pane);
  bool ShowsBoth() const { return !m_only; }

  // The size of the first pane, within the limits that the minimum size sets.
  int Position() const;
  void SetPosition(int position);
  // Whether the user has ever taken hold of the bar.
  bool TouchedByUser() const { return m_touched; }

 protected:
  Result OnMessage(const Message& message) override;

 private:
  int Length() const;
  int Along(LPARAM point) const;
  int Clamp(int position) const;
  RECT Band(int from, int to) const;
  void PlacePanes();
  Result OnSetCursor(const Message& message);

  Layout m_layout;
  Pane m_fixed;
  HWND m_first = nullptr;
  HWND m_second = nullptr;
  std::optional<Pane> m_only;
  int m_fixedSize = 0;  // as asked for, so that it comes back after the splitter was too small for it
  int m_minimum = 0;
  HCURSOR m_cursor = nullptr;
  std::optional<int> m_grip;  // while dragging: where inside the bar the mouse took hold
  bool m_touched = false;
};

}  // namespace ui
