// The module's two charts as numbers: what the device's readings make of them.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace sim {

struct Point {
  double x, y;
};

struct Axis {
  double first, last, step;
  std::wstring unit;
};

struct Plot {
  Axis x, y;
  std::vector<Point> curve;
  std::vector<Point> threshold;
  std::optional<Point> marker;
};

inline constexpr int kSamplesPerSecond = 4;
inline constexpr int kTrendSeconds = 60;

// Lengths are in `unit`.
struct Readings {
  double level = 0;
  double distance = 0;
  double emptyDistance = 0;
  double amplitude = 0;
  std::wstring unit;
};

// The newest level is the last.
Plot TrendPlot(const std::deque<double>& levels, const Readings& readings);
// `sweep` counts the measurements, so that the noise differs between them.
Plot EchoPlot(const Readings& readings, int sweep);

}  // namespace sim
