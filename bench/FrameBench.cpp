// The frame's start grows with the size of the device, and no faster.
#include <stdexcept>

#include "bench/Bench.h"
#include "bench/LargeDevice.h"
#include "platform/ui/Handles.h"
#include "tests/common/Frame.h"

namespace {

constexpr int kSmallDevice = 2000;
constexpr int kLargeDevice = 20000;
constexpr double kMaxGrowth = 12;
constexpr int kRuns = 5;

double Start(const bench::LargeDevice& device, int variables) {
  const auto sdk = com::Make<sim::Sdk>();
  sdk->directory = device.Directory().native();
  sdk->journal.recording = false;
  test::Frame frame(*sdk);
  const double time = bench::Milliseconds([&] { frame.Start(); });
  if (ListView_GetItemCount(frame.Tree()) != variables / bench::LargeDevice::kVariablesPerDisplay) {
    throw std::runtime_error("the tree is not filled");
  }
  return time;
}

const bench::Group kFrame("frame", [] {
  const bench::LargeDevice small(kSmallDevice), large(kLargeDevice);
  bench::Compare(
      "frame: Initialize to a filled tree, 20,000 items against 2,000", kMaxGrowth,
      [&] { return Start(large, kLargeDevice); }, [&] { return Start(small, kSmallDevice); }, kRuns);
});

}  // namespace
