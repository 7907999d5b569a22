// Finds writes to freed memory, in the suites that DiscoverSuites.cmake runs with Wine's heap checking.
#pragma once

#include <windows.h>

#include <algorithm>
#include <iterator>

namespace test {

inline bool HeapsAreSound() {
  HANDLE heaps[32];
  const DWORD count = std::min<DWORD>(GetProcessHeaps(std::size(heaps), heaps), std::size(heaps));
  return std::all_of(heaps, heaps + count, [](HANDLE heap) { return HeapValidate(heap, 0, nullptr); });
}

}  // namespace test
