// A window that is used all day does not grow.
#include <stdexcept>

#include "bench/Bench.h"
#include "bench/LargeDevice.h"
#include "tests/common/Frame.h"

namespace {

// Three times as many as the frame keeps, so that each change builds one and evicts one.
constexpr int kDisplays = 30;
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
  size_t next = 1;
  const auto change = [&](int times) {
    for (; times > 0; --times) {
      const HWND before = frame.Display();
      frame.Select(menus[next++ % menus.size()]);
      if (!frame.Display() || frame.Display() == before) throw std::runtime_error("the display stays");
    }
  };
  change(kWarmUp);
  const double before = bench::HeapInUse();
  change(kChanges);
  bench::LimitMegabytes("frame: heap growth in 1,000 changes of display", bench::HeapInUse() - before,
                        kMaxMegabytes);
});

}  // namespace
