/*
 * Works out the header in two passes: Measure finds the widest label and value of each column and
 * the tallest field, then PlaceFields turns these into a rectangle and granted widths for each
 * field that is present. Between the two, LayOutHeader decides whether the left picture fits,
 * since that moves the start of the first column. The right picture is judged by what the fields
 * leave free. Nothing is kept between calls.
 */
#include "bars/header/layout/HeaderLayout.h"

#include <algorithm>

#include "platform/ui/WindowFunctions.h"

namespace header {
namespace {

using Needs = Grid<std::optional<FieldNeed>>;

constexpr long kGap = 5;
constexpr long kColumnGaps = 2 * kGap;  // after the labels and after the values
constexpr long kLampRoom = 21;

// The lamp counts as part of the label, and the unit as part of the value.
long LampRoom(const FieldNeed& need) { return need.hasLamp ? kLampRoom : 0; }
long UnitRoom(const FieldNeed& need) { return need.widths.unit > 0 ? need.widths.unit + kGap : 0; }
long LabelRoom(const FieldNeed& need) { return need.widths.label + LampRoom(need); }
long ValueRoom(const FieldNeed& need) { return need.widths.value + UnitRoom(need); }

// True also when the status cell itself is empty, so callers test the field first.
bool Spans(const Needs& needs, Cell cell) {
  return cell == kStatusCell && !needs[Cell{cell.row, 1}.Index()] && !needs[Cell{cell.row, 2}.Index()];
}

struct Columns {
  std::array<long, kColumns> label{};
  std::array<long, kColumns> value{};
  long rowHeight = 0;
  long width = 0;      // of all three
  long spanWidth = 0;  // of the field that spans its row; 0 without one
};

Columns Measure(const Needs& needs) {
  Columns columns;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const auto& need = needs[Cell{row, column}.Index()];
      if (!need) continue;
      columns.rowHeight = std::max(columns.rowHeight, need->height);
      columns.label[column] = std::max(columns.label[column], LabelRoom(*need));
      // A spanning field still widens the label column, but its value would push columns 1 and 2
      // aside, so it is measured apart below.
      if (!Spans(needs, {row, column}))
        columns.value[column] = std::max(columns.value[column], ValueRoom(*need));
    }
    columns.width += columns.label[column] + columns.value[column] + kColumnGaps;
  }
  // Needs the loop to have ended, since the label width of column 0 is final only then.
  if (const auto& status = needs[kStatusCell.Index()]; status && Spans(needs, kStatusCell)) {
    columns.spanWidth = columns.label[kStatusCell.column] + ValueRoom(*status) + kColumnGaps;
  }
  return columns;
}

Grid<std::optional<FieldPlace>> PlaceFields(const Needs& needs, const Columns& columns, long x,
                                            long available) {
  Grid<std::optional<FieldPlace>> places;
  for (int column = 0; column < kColumns; ++column) {
    const long label = columns.label[column];
    for (int row = 0; row < kRows; ++row) {
      const Cell cell = {row, column};
      const auto& need = needs[cell.Index()];
      if (!need) continue;
      const long value = Spans(needs, cell) ? ValueRoom(*need) : columns.value[column];
      // With label 40 and value 60 the rectangle is 105 wide, and the next column starts at 110.
      const RECT rect = ui::RectAt(x, row * columns.rowHeight, label + kGap + value, columns.rowHeight);
      const FieldWidths granted = {label - LampRoom(*need),
                                   std::max(value, columns.value[column]) - UnitRoom(*need),
                                   need->widths.unit};
      // A field whose right edge just meets the available width is hidden.
      places[cell.Index()] = {granted, rect, rect.right < available};
    }
    x += label + columns.value[column] + kColumnGaps;
  }
  return places;
}

bool LeftHasRoom(PictureNeed left, PictureNeed right, const Columns& columns, long available) {
  if (left.onTop) return !right.onTop || available > left.width;
  return available > left.width + std::max(columns.width, columns.spanWidth);
}

}  // namespace

HeaderLayout LayOutHeader(long width, const Needs& needs, std::optional<PictureNeed> left,
                          PictureNeed right) {
  const long available = right.onTop ? width - right.width : width;
  const Columns columns = Measure(needs);
  const bool leftShown = left && LeftHasRoom(*left, right, columns, available);
  const long leftWidth = leftShown ? left->width : 0;
  const long start = leftShown ? leftWidth + kGap : 0;
  // Without a left picture, columns 300 wide and no spanning field end at 300, so a right picture
  // of 80 that is not on top needs a header of at least 381.
  const long end = std::max(start + columns.width, leftWidth + columns.spanWidth + kGap);
  return {.fields = PlaceFields(needs, columns, start, available),
          .leftShown = leftShown,
          .rightShown = right.onTop || available > end + right.width,
          .height = kRows * columns.rowHeight};
}

}  // namespace header
