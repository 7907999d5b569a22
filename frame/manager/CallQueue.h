// The SDK and the controls call back into the frame while it is calling them. A request that would take apart
// what the frame is working on, such as Shutdown or the loss of the connection, waits here for that work.
// That can be long, since the SDK may run a dialog inside any call: what forbids the user something must not
// wait.
#pragma once

#include <deque>
#include <functional>

#include "platform/com/Error.h"

namespace frame {

// Failures end only the work in which they occur. The caller keeps the queue's owner alive.
class CallQueue {
 public:
  // At once, also inside other work.
  void RunNow(const std::function<void()>& work) {
    ++m_depth;
    com::Guard(work);
    while (m_depth == 1 && !m_waiting.empty()) {
      const auto request = std::move(m_waiting.front());
      m_waiting.pop_front();
      com::Guard(request);
    }
    --m_depth;
  }

  // At once when no work is under way; else as soon as it ends, after the requests that came earlier.
  void RunWhenIdle(std::function<void()> request) {
    m_depth == 0 ? RunNow(request) : m_waiting.push_back(std::move(request));
  }

 private:
  int m_depth = 0;
  std::deque<std::function<void()>> m_waiting;
};

}  // namespace frame
