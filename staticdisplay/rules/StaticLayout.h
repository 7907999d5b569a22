// Where the parts of a static field stand.
#pragma once

#include "dispbase/control/FieldLayout.h"

namespace staticdisplay {

enum class FieldKind {
  Value,
  DeviceStatus,  // the value also drives the icon, which stands before it
  Led,           // a lamp and its label
  Headline,      // only a label
};

// The label of a lamp or a headline runs across the value column.
constexpr bool IsLabelOnly(FieldKind kind) { return kind == FieldKind::Led || kind == FieldKind::Headline; }

// A `valueWidth` above 0 brings the unit up to a value of that width.
constexpr dispbase::FieldSpans StaticSpans(FieldKind kind, dispbase::ColumnWidths widths, int valueWidth) {
  using dispbase::kColumnGap, dispbase::kIconWidth, dispbase::Span;
  constexpr int kIconColumn = kIconWidth + kColumnGap;
  const int valueRight = widths.label + kColumnGap + kIconColumn + widths.value;
  const Span none{valueRight, valueRight};
  switch (kind) {
    case FieldKind::Led: return {{kIconColumn, valueRight - kColumnGap}, none, none, {0, kIconWidth}};
    case FieldKind::Headline: return {{0, valueRight}, none, none, none};
    case FieldKind::DeviceStatus:
      return {{0, widths.label},
              {valueRight - widths.value, valueRight},
              {valueRight + kColumnGap, valueRight + kColumnGap + widths.unit},
              {widths.label + kColumnGap, widths.label + kIconColumn}};
    default:
      if (valueWidth > 0 && valueWidth <= widths.value) widths.value = valueWidth;
      return dispbase::StandardSpans(widths);
  }
}

}  // namespace staticdisplay
