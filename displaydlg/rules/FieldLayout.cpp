#include "displaydlg/rules/FieldLayout.h"

#include <algorithm>
#include <utility>

namespace displaydlg {
namespace {

constexpr int kLeftMargin = 5;
constexpr int kTopMargin = 10;
constexpr int kIconRoom = 26;      // the status icon and the distances inside a field
constexpr int kFieldPadding = 46;  // the same, and a margin
constexpr int kColumnDistance = 20;
constexpr int kGapHeight = 10;

enum class Role {
  Line,     // label, value and unit; all lines are equally high
  Block,    // the same, with a height of its own
  Banner,   // lies across label and value
  OwnSize,  // stands outside the grid
  Gap,
  ColumnBreak,
};

Role RoleOf(const LayoutField& field) {
  switch (field.type) {
    case CONTROL_EDIT:
    case CONTROL_STATIC:
    case CONTROL_BUTTON:
    case CONTROL_COMBO:
    case CONTROL_LED:
    case CONTROL_LED_HANDLING: return Role::Line;
    case CONTROL_LIST:
    case CONTROL_RADIO:
    case CONTROL_CHECKBOX: return Role::Block;
    case CONTROL_MODULE: return field.size.label > 0 ? Role::Line : Role::Banner;
    case CONTROL_HEADLINE: return Role::Banner;
    case CONTROL_EMPTYFIELD: return Role::Gap;
    case CONTROL_NEWCOLUMN: return Role::ColumnBreak;
    default: return Role::OwnSize;
  }
}

int UnitRoom(int unit) { return unit > 0 ? unit + dispbase::kColumnGap : 0; }

// Fills the columns from top to bottom.
class Cursor {
 public:
  explicit Cursor(const Grid& grid) : m_grid(grid) {}

  SIZE Extent() const { return m_extent; }

  std::optional<RECT> Place(const LayoutField& field) {
    switch (RoleOf(field)) {
      case Role::Gap:
        if (!std::exchange(m_afterGap, true)) m_y += kGapHeight;
        return std::nullopt;
      case Role::ColumnBreak: BreakColumn(); return std::nullopt;
      case Role::OwnSize: return PlaceOwnSize(field.size);
      default: return PlaceInGrid(field.size);
    }
  }

 private:
  RECT PlaceInGrid(const FieldSize& size) {
    const int width = m_grid.label + m_grid.value + kFieldPadding;
    const RECT rect{m_x, m_y, m_x + width, m_y + size.height};
    if (size.label + size.value + size.unit > 0 && size.height > 0) {
      m_widest = std::max(m_widest, width);
      Advance(rect.right, std::max(size.height, m_grid.rowHeight));
    }
    return rect;
  }

  RECT PlaceOwnSize(const FieldSize& size) {
    const RECT rect{m_x, m_y, m_x + size.value, m_y + size.height};
    if (size.label + size.value + size.unit > m_widest) m_widest = size.value;
    Advance(rect.right, size.height);
    return rect;
  }

  void BreakColumn() {
    m_x += std::exchange(m_widest, 0) + kColumnDistance;
    m_y = kTopMargin;
    Advance(m_x, 0);
    m_afterGap = true;
  }

  void Advance(int right, int height) {
    m_y += height;
    m_extent = {std::max<LONG>(m_extent.cx, right), std::max<LONG>(m_extent.cy, m_y)};
    m_afterGap = false;
  }

  const Grid& m_grid;
  int m_x = kLeftMargin;
  int m_y = kTopMargin;
  int m_widest = 0;
  bool m_afterGap = true;  // or at the top of a column
  SIZE m_extent{};
};

}  // namespace

Grid MeasureGrid(std::span<const LayoutField> fields, int maxValueWidth) {
  Grid grid{.maxValue = maxValueWidth};
  for (const LayoutField& field : fields) {
    const Role role = RoleOf(field);
    const FieldSize& size = field.size;
    if (role == Role::Line) grid.rowHeight = std::max(grid.rowHeight, size.height);
    if (role == Role::Line || role == Role::Block) {
      grid.label = std::max(grid.label, size.label);
      grid.value = std::max(grid.value, size.value + UnitRoom(size.unit));
    } else if (role == Role::Banner) {
      const int excess = std::max(0, size.label + size.value - grid.label - grid.value - kIconRoom);
      grid.label += (excess + 1) / 2;
      grid.value += (excess + 1) / 2;
    }
  }
  grid.value = std::min(grid.value, maxValueWidth);
  return grid;
}

std::optional<FieldSize> GrantedWidths(const Grid& grid, const LayoutField& field) {
  const Role role = RoleOf(field);
  if (role == Role::Banner) return FieldSize{grid.label, grid.value};
  if (role != Role::Line && role != Role::Block) return std::nullopt;
  const int unitRoom = UnitRoom(field.size.unit);
  if (unitRoom >= grid.maxValue) return FieldSize{grid.label, 0, grid.maxValue};
  return FieldSize{grid.label, grid.value - unitRoom, field.size.unit};
}

DisplayLayout PlaceFields(const Grid& grid, std::span<const LayoutField> fields) {
  DisplayLayout layout;
  Cursor cursor(grid);
  for (const LayoutField& field : fields) layout.rects.push_back(cursor.Place(field));
  layout.extent = cursor.Extent();
  return layout;
}

}  // namespace displaydlg
