// Applies the layout: measures the fields, tells them their widths, moves their windows and scrolls them.
#pragma once

#include "displaydlg/fields/FieldList.h"
#include "displaydlg/view/ScrollBars.h"

namespace displaydlg {

class DisplayView {
 public:
  DisplayView(const DisplayContext& context, const FieldList& fields)
      : m_context(context), m_fields(fields), m_scrollBars(context.window) {}

  // E_FAIL without fields, S_FALSE while the display is not active, else the answer of the last field.
  HRESULT ComputeItemRects();
  HRESULT MoveItemWindows();
  // S_FALSE while the display is not active or has no window.
  HRESULT LayoutDisplay();

  // True when a position changed, so that the fields have to move.
  bool FixScrollBars();
  ScrollBars& Bars() { return m_scrollBars; }

 private:
  struct Measured;
  class PaintPause;
  Measured Measure() const;
  HRESULT FillWithModule();

  const DisplayContext& m_context;
  const FieldList& m_fields;
  ScrollBars m_scrollBars;
  SIZE m_extent{};
  int m_pauses = 0;
};

}  // namespace displaydlg
