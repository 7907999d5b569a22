#include "simulator/module/server/Plot.h"

#include <algorithm>
#include <cmath>

namespace sim {
namespace {

// From 0 to at least `extent`, in a handful of steps of 1, 2 or 5 times a power of ten.
Axis LengthAxis(double extent, const std::wstring& unit) {
  constexpr double kMostSteps = 6;
  if (!std::isnormal(extent) || extent < 0) extent = 1;
  const double least = extent / kMostSteps;
  const double power = std::pow(10, std::floor(std::log10(least)));
  const double step = power * (least > 5 * power ? 10 : least > 2 * power ? 5 : 2);
  return {0, std::ceil(extent / step) * step, step, unit};
}

struct Echo {
  double position;  // as a fraction of the empty distance
  double height;    // above the noise, in dB
};

double Bell(double offset, double width) { return std::exp(-(offset / width) * (offset / width)); }

}  // namespace

Plot TrendPlot(const std::deque<double>& levels, const Readings& readings) {
  constexpr double kTimeStep = 10;
  Plot plot{.x = {-kTrendSeconds, 0, kTimeStep, L"s"},
            .y = LengthAxis(std::max(readings.emptyDistance, readings.level), readings.unit)};
  double age = static_cast<double>(levels.size());
  for (const double level : levels) plot.curve.push_back({--age / -kSamplesPerSecond, level});
  if (!plot.curve.empty()) plot.marker = plot.curve.back();
  return plot;
}

Plot EchoPlot(const Readings& readings, int sweep) {
  constexpr int kPoints = 320;
  constexpr double kNoise = 9, kEchoWidth = 0.035, kBeyondBottom = 1.15;
  const Axis decibels{0, 80, 20, L"dB"};
  Plot plot{.x = LengthAxis(readings.emptyDistance * kBeyondBottom, readings.unit), .y = decibels};
  const double empty = plot.x.last / kBeyondBottom;
  const double bottom = readings.emptyDistance / empty;
  // The antenna's own ringing, a nozzle, the product and the bottom of the tank.
  const Echo echoes[] = {
      {0.02, 52}, {0.22, 13}, {readings.distance / empty, readings.amplitude - kNoise}, {bottom, 9}};
  for (int index = 0; index <= kPoints; ++index) {
    const double x = plot.x.last * index / kPoints;
    double height = 0;
    for (const Echo& echo : echoes) height += echo.height * Bell(x / empty - echo.position, kEchoWidth);
    const double ripple = std::sin(index * 0.31 + sweep * 1.3) * std::sin(index * 0.113 - sweep * 0.7);
    plot.curve.push_back({x, kNoise + height + ripple});
    plot.threshold.push_back({x, 34 - 10 * x / empty + 38 * Bell(x / empty, 0.1)});
  }
  plot.marker = {readings.distance, readings.amplitude};
  return plot;
}

}  // namespace sim
