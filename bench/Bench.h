// Speed as a ratio to a floor that is measured in the same run, so that the figure holds on any machine.
//
//   const bench::Group kTree("tree", [] { bench::Compare("expand 2,000 entries", 3.0, Ours, Floor); });
#pragma once

#include <functional>
#include <string>

namespace bench {

// One run: it prepares what it needs, and returns Milliseconds of the part that counts.
using Sample = std::function<double()>;

double Milliseconds(const std::function<void()>& work);

// Runs both in turn after a warm-up, and prints their medians, the ratio and the target.
void Compare(const std::string& name, double target, const Sample& ours, const Sample& floor, int runs = 9);

// A row for memory, which needs no floor.
void LimitMegabytes(const std::string& name, double bytes, double targetMegabytes);
// The bytes allocated on all heaps of the process.
double HeapInUse();

// A static of this type adds its rows to the program; `./dev bench NAME` runs them alone.
struct Group {
  Group(const char* name, void (*run)());
};

}  // namespace bench
