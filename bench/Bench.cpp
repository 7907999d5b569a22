#include "bench/Bench.h"

#include <ole2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/com/Error.h"
#include "platform/ui/Handles.h"

namespace bench {
namespace {

bool g_missed = false;

std::map<std::string, void (*)()>& Groups() {
  static std::map<std::string, void (*)()> groups;
  return groups;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

const char* Verdict(bool met) {
  g_missed |= !met;
  return met ? "ok" : "MISSED";
}

}  // namespace

Group::Group(const char* name, void (*run)()) { Groups().emplace(name, run); }

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Compare(const std::string& name, double target, const Sample& ours, const Sample& floor, int runs) {
  ours();
  floor();
  std::vector<double> ourTimes, floorTimes;
  for (int run = 0; run < runs; ++run) {
    ourTimes.push_back(ours());
    floorTimes.push_back(floor());
  }
  const double ratio = Median(ourTimes) / Median(floorTimes);
  std::printf("%-62s %9.2f ms %9.2f ms %6.2f %6.2f  %s\n", name.c_str(), Median(ourTimes), Median(floorTimes),
              ratio, target, Verdict(ratio <= target));
}

void LimitMegabytes(const std::string& name, double bytes, double targetMegabytes) {
  const double megabytes = bytes / 1e6;
  std::printf("%-62s %9.2f MB %12s %6s %3.0f MB  %s\n", name.c_str(), megabytes, "", "", targetMegabytes,
              Verdict(megabytes <= targetMegabytes));
}

double HeapInUse() {
  std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
  GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
  double bytes = 0;
  for (HANDLE heap : heaps) {
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
    }
  }
  return bytes;
}

}  // namespace bench

int main(int argc, char** argv) {
  if (argc > 1 && !bench::Groups().contains(argv[1])) {
    std::printf("There is no group named '%s'.\n", argv[1]);
    return 2;
  }
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  OleInitialize(nullptr);
  InitCommonControls();
  std::printf("%-62s %12s %12s %6s %6s\n", "", "ours", "floor", "ratio", "target");
  for (const auto& [name, run] : bench::Groups()) {
    if (argc > 1 && name != argv[1]) continue;
    if (const HRESULT result = com::Guard(run); FAILED(result)) {
      std::printf("%s failed with %08lx  %s\n", name.c_str(), result, bench::Verdict(false));
    }
  }
  OleUninitialize();
  return bench::g_missed;
}
