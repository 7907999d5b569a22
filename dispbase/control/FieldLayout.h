// The columns of one field, in pixels.
#pragma once

namespace dispbase {

inline constexpr int kColumnGap = 5;
inline constexpr int kIconWidth = 16;

struct ColumnWidths {
  int label = 0;
  int value = 0;
  int unit = 0;
};

struct FieldSize {
  int label = 0;
  int value = 0;
  int unit = 0;
  int height = 0;

  bool operator==(const FieldSize&) const = default;
};

struct Span {
  int left = 0;
  int right = 0;

  bool operator==(const Span&) const = default;
};

struct FieldSpans {
  Span label, value, unit, icon;

  bool operator==(const FieldSpans&) const = default;
};

// Label, value, unit and icon, in this order.
constexpr FieldSpans StandardSpans(const ColumnWidths& widths) {
  const Span value{widths.label + kColumnGap, widths.label + kColumnGap + widths.value};
  const int unitLeft = value.right + (widths.unit > 0 ? kColumnGap : 0);
  const int iconLeft = unitLeft + widths.unit + kColumnGap;
  return {{0, widths.label}, value, {unitLeft, unitLeft + widths.unit}, {iconLeft, iconLeft + kIconWidth}};
}

// A value may take the room that the unit leaves free.
constexpr bool NeedsNewLayout(const FieldSize& needed, int previousHeight, const ColumnWidths& granted) {
  return needed.height != previousHeight || needed.label > granted.label || needed.unit > granted.unit ||
         needed.value + needed.unit > granted.value + granted.unit;
}

}  // namespace dispbase
