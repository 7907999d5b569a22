// Decides which displays stay cached: those that were shown last.
#pragma once

#include <vector>

#include "frame/displays/DisplayDialog.h"

namespace frame {

class DisplayHistory {
 public:
  // Takes effect when the next new display is shown.
  void SetCapacity(size_t displays) { m_capacity = displays; }

  // Notes that the display is about to be shown, and gives those that must go to make room for it.
  std::vector<DisplayKey> Visit(const DisplayKey& key) {
    const bool known = std::erase(m_keys, key) > 0;
    m_keys.push_back(key);
    if (known || m_keys.size() <= m_capacity) return {};
    const auto firstKept = m_keys.end() - static_cast<std::ptrdiff_t>(m_capacity);
    std::vector<DisplayKey> evicted(m_keys.begin(), firstKept);
    m_keys.erase(m_keys.begin(), firstKept);
    return evicted;
  }

 private:
  size_t m_capacity = 10;
  std::vector<DisplayKey> m_keys;  // the most recent last
};

}  // namespace frame
