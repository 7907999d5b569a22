// A window that is used all day does not grow.
#include <algorithm>
#include <stdexcept>

#include "bench/Bench.h"
#include "bench/LargeDevice.h"
#include "tests/common/Frame.h"

namespace {

// Three times as many as the frame keeps, so that each change builds one and evicts one.
constexpr int kDisplays = 30;
// Two rounds through all menus, 60 changes, so that what is allocated once for a display or on
// first use is there before the heap is measured.
constexpr int kWarmUp = 2 * kDisplays;
constexpr int kChanges = 1000;
constexpr double kMaxMegabytes = 1;

const bench::Group kMemory("memory", [] {
  const bench::LargeDevice device(kDisplays * bench::LargeDevice::kVariablesPerDisplay);
  const auto sdk = com::Make<sim::Sdk>();
  sdk->directory = device.Directory().native();
  sdk->journal.recording = false;
  sdk->Set(sim::kAnyItem, 1L);
  sdk->Set(sim::kAnyItem, sim::Fact::Unit, L"mm");
  test::Frame frame(*sdk);
  frame.Start();

  const std::vector<std::string> menus = frame.Rows();
  // Starts at the second row, because a row whose display is already built would trip the eviction
  // check. The counter runs on from the warm-up into the measured changes.
  size_t next = 1;
  // A display counts as built while the simulated device has an active topic for its first
  // variable.
  const auto isObserved = [&](const std::wstring& field) {
    return std::ranges::count(sdk->facts.Active(), field, &sim::Topic::item) > 0;
  };
  const auto change = [&](int times) {
    for (; times > 0; --times) {
      const size_t page = next++ % menus.size();
      // Row 3 stands for Display3, whose first variable is Variable30.
      const std::wstring field =
          L"Variable" + std::to_wstring(page * bench::LargeDevice::kVariablesPerDisplay);
      if (isObserved(field)) throw std::runtime_error("the display was not evicted");
      frame.Select(menus.at(page));
      if (!isObserved(field)) throw std::runtime_error("the display was not built");
    }
  };
  change(kWarmUp);
  // The frame lives through both readings, so the difference is what the changes alone have left
  // behind.
  const double before = bench::HeapInUse();
  change(kChanges);
  bench::LimitMegabytes("frame: heap growth in 1,000 changes of display", bench::HeapInUse() - before,
                        kMaxMegabytes);
});

}  // namespace
