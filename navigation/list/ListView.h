// The list view in report mode whose rows play a tree: indentation for the level, a state image for the
// expand button. It shows the items that it is handed and keeps none.
#pragma once

#include <string>

#include "navigation/list/LingeringWindow.h"
#include "navigation/tree/ItemIcon.h"
#include "navigation/tree/ItemTree.h"
#include "platform/ui/Handles.h"
#include "platform/ui/Window.h"

namespace navigation {

// The images of the expand button, counted from 1.
enum class ExpandState { Collapsed = 1, Expanded, NoChildren };

ExpandState ExpandStateOf(const TreeListItem& item);

class ListView : public LingeringWindow {
 public:
  // Hidden and without a size.
  bool Create(HWND parent);
  // The caller keeps the images alive.
  void SetImages(HIMAGELIST images);
  void AppendColumn(const std::wstring& head, int alignment, int width);
  void SetColumnHead(int column, const std::wstring& head);

  // These act on the item's row, and do nothing while it has none.
  void InsertRow(ItemHandle handle, const TreeListItem& item);
  void ShowText(const TreeListItem& item, int column);
  void ShowImages(const TreeListItem& item, ExpandState state);
  void DeleteRows(RowRange rows);
  // Whether the notice being handled comes from one of the four above.
  bool IsUpdating() const { return m_updating; }

  int SelectedRow() const;
  bool IsSelectedAndFocused(int row) const;
  // The row that was already selected when the mouse button went down. Each press is answered for once.
  int TakeRowSelectedAtPress() { return std::exchange(m_rowSelectedAtPress, kNoRow); }
  // Also scrolls the row into view.
  void SelectRow(int row);
  void SetRedraw(bool redraw);
  void Show(bool show);

  // `part` is LVIR_ICON or LVIR_LABEL.
  RECT PartOfRow(int row, int part) const;
  int RowUnderMouse() const;
  // Whether the label in that row ends inside the window.
  bool LabelFits(int row, const std::wstring& label) const;
  // True when the mouse is over the list, and the cursor was set.
  bool ShowWaitCursor() const;

  // The answers to the pre-paint notices of a row, and of a cell in the selected row.
  LRESULT PrepareRow(NMLVCUSTOMDRAW& draw, const TextStyle& style);
  LRESULT PrepareCell(NMLVCUSTOMDRAW& draw, const TextStyle& style);

  // Null until the mouse has come.
  HWND ToolTip() const { return m_toolTip.Handle(); }

 protected:
  ui::Result OnMessage(const ui::Message& message) override;

 private:
  void RelayToToolTip(const ui::Message& message);
  void CreateToolTip();
  void RestartToolTipOnNewRow();
  void RevealSelection();
  POINT MousePosition() const;
  HFONT BoldFont();

  ui::ImageList m_stateImages;
  ui::Font m_boldFont;
  ui::Window m_toolTip;
  int m_rowSelectedAtPress = kNoRow;
  int m_toolTipRow = kNoRow;
  int m_columns = 0;
  bool m_updating = false;
  bool m_redraws = true;
  bool m_suspended = false;  // by SetRedraw
  bool m_drawsOnceShown = false;
  bool m_selectionToReveal = false;
};

}  // namespace navigation
