#include "displaydlg/view/DisplayView.h"

namespace displaydlg {

// Hides the window while its children move and its scroll bars change, and has it painted once afterwards.
// Unlike ShowWindow, it neither flickers nor moves the focus. Only the outermost pause of the window acts.
class DisplayView::PaintPause {
 public:
  explicit PaintPause(DisplayView& view) : m_view(view) {
    if (m_view.m_pauses++ == 0) m_view.m_context.window.Send(WM_SETREDRAW, FALSE);
  }
  PaintPause(const PaintPause&) = delete;
  ~PaintPause() {
    if (--m_view.m_pauses > 0) return;
    const ui::Window& window = m_view.m_context.window;
    window.Send(WM_SETREDRAW, TRUE);
    if (!window.Handle()) return;
    RedrawWindow(window.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }

 private:
  DisplayView& m_view;
};

// The fields that answered, and their answers.
struct DisplayView::Measured {
  std::vector<CDisplayControl*> fields;
  std::vector<LayoutField> needs;
  HRESULT last = S_OK;
};

DisplayView::Measured DisplayView::Measure() const {
  Measured measured;
  for (const auto& field : m_fields.All()) {
    if (!field->Present()) continue;
    LayoutField need;
    measured.last = field->Measure(need);
    if (FAILED(measured.last)) continue;
    measured.fields.push_back(field.get());
    measured.needs.push_back(need);
  }
  return measured;
}

HRESULT DisplayView::ComputeItemRects() {
  if (m_fields.All().empty()) return E_FAIL;
  if (!m_context.active) return S_FALSE;
  Measured measured = Measure();
  Grid grid;
  // A module may answer its widths with another height, and makes room for that only at the next grant.
  constexpr int kGrants = 2;
  for (int grant = 0; grant < kGrants; ++grant) {
    grid = MeasureGrid(measured.needs, m_context.maxValueWidth);
    for (size_t index = 0; index < measured.fields.size(); ++index) {
      if (const auto widths = GrantedWidths(grid, measured.needs[index]))
        measured.fields[index]->SetLayout(*widths);
    }
    const Measured before = std::exchange(measured, Measure());
    if (before.needs == measured.needs) break;
  }
  const DisplayLayout layout = PlaceFields(grid, measured.needs);
  m_extent = layout.extent;
  const POINT scroll = m_scrollBars.Position();
  for (size_t index = 0; index < measured.fields.size(); ++index) {
    std::optional<RECT> rect = layout.rects[index];
    if (!rect) continue;
    OffsetRect(&*rect, -scroll.x, -scroll.y);
    measured.fields[index]->SetRect(*rect);
  }
  return measured.last;
}

HRESULT DisplayView::MoveItemWindows() {
  if (!m_context.window.Handle()) return S_FALSE;
  const PaintPause pause(*this);
  if (m_context.type == DISPLAY_SINGLE_MODULE) return FillWithModule();
  const HRESULT computed = ComputeItemRects();
  for (const auto& field : m_fields.All()) field->MoveHost();
  return FAILED(computed) && !m_fields.All().empty() ? computed : S_OK;
}

HRESULT DisplayView::FillWithModule() {
  if (m_fields.All().empty()) return S_FALSE;
  CDisplayControl& module = *m_fields.All().front();
  const RECT whole = ui::ScreenRect(m_context.window.Handle());
  const SIZE size{ui::Width(whole), ui::Height(whole)};
  module.SetModuleSize(size);
  ComputeItemRects();
  module.SetRect({0, 0, size.cx, size.cy});
  module.MoveHost();
  return S_FALSE;
}

HRESULT DisplayView::LayoutDisplay() {
  if (!m_context.active || !m_context.window.Handle()) return S_FALSE;
  // A scroll bar that is shown, hidden or set while the window is seen is painted at each change.
  const PaintPause pause(*this);
  const HRESULT result = MoveItemWindows();
  if (FixScrollBars()) {
    MoveItemWindows();
    FixScrollBars();
  }
  return result;
}

bool DisplayView::FixScrollBars() {
  return m_scrollBars.FixScrollBars(m_context.type == DISPLAY_CUSTOM ? m_extent : SIZE{});
}

}  // namespace displaydlg
