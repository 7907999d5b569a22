// When the answers to writes, methods, functions and label requests arrive.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace sim {

enum class Timing { InsideCall, Later };

class Replies {
 public:
  Timing timing = Timing::InsideCall;

  void Give(std::function<void()> reply) {
    if (timing == Timing::InsideCall) return reply();
    m_pending.push_back(std::move(reply));
  }

  size_t Pending() const { return m_pending.size(); }
  // Gives the replies that were held back, in order.
  void Deliver() {
    for (const auto& reply : std::exchange(m_pending, {})) reply();
  }
  void Drop() { const auto dropped = std::exchange(m_pending, {}); }

 private:
  std::vector<std::function<void()>> m_pending;
};

}  // namespace sim
