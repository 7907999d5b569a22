// Where the fields of a display stand. All columns share one label width and one width for value and unit.
//
// The widths come first. A field's height may depend on them, so it is measured again before it is placed.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "dispbase/control/FieldLayout.h"
#include "interfaces/DisplayBase.h"

namespace displaydlg {

using dispbase::FieldSize;

struct LayoutField {
  enCtrlType type = CONTROL_UNKNOWN;
  FieldSize size;

  bool operator==(const LayoutField&) const = default;
};

struct Grid {
  int label = 0;
  int value = 0;  // with the unit
  int rowHeight = 0;
  int maxValue = INT_MAX;
};

struct DisplayLayout {
  std::vector<std::optional<RECT>> rects;  // by field; nothing for a gap or a column break
  SIZE extent{};
};

Grid MeasureGrid(std::span<const LayoutField> fields, int maxValueWidth);
// The three widths that the field is granted; nothing for one that stands outside the grid.
std::optional<FieldSize> GrantedWidths(const Grid& grid, const LayoutField& field);
DisplayLayout PlaceFields(const Grid& grid, std::span<const LayoutField> fields);

}  // namespace displaydlg
