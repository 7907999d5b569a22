// Where the fields of the header stand, and which of them and of the two pictures have room. In pixels.
#pragma once

#include <windows.h>

#include <optional>

#include "bars/header/layout/Grid.h"

namespace header {

struct FieldWidths {
  long label;
  long value;
  long unit;

  bool operator==(const FieldWidths&) const = default;
};

struct FieldNeed {
  FieldWidths widths;
  long height;
  bool hasLamp = false;
};

// A picture on top keeps its room when the header is too narrow; any other gives way to the fields.
struct PictureNeed {
  long width;
  bool onTop;
};

struct FieldPlace {
  FieldWidths granted;
  RECT rect;
  bool shown;
};

struct HeaderLayout {
  Grid<std::optional<FieldPlace>> fields;
  bool leftShown;
  bool rightShown;
  long height;
};

HeaderLayout LayOutHeader(long width, const Grid<std::optional<FieldNeed>>& needs,
                          std::optional<PictureNeed> left, PictureNeed right);

}  // namespace header
