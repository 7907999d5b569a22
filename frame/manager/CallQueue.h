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
  // `othersBusy` says whether a control has a call into the SDK under way, inside which the SDK lets
  // reports and input through: what waits here waits for that as well, until Resume.
  explicit CallQueue(std::function<bool()> othersBusy = [] { return false; })
      : m_othersBusy(std::move(othersBusy)) {}

  // At once, also inside other work.
  void RunNow(const std::function<void()>& work) {
    ++m_depth;
    com::Guard(work);
    while (m_depth == 1 && !m_waiting.empty() && !m_othersBusy()) {
      const auto request = std::move(m_waiting.front());
      m_waiting.pop_front();
      com::Guard(request);
    }
    --m_depth;
  }

  // At once when no work is under way; else as soon as it ends, after the requests that came earlier.
  void RunWhenIdle(std::function<void()> request) {
    m_depth == 0 && !m_othersBusy() ? RunNow(request) : m_waiting.push_back(std::move(request));
  }

  // The calls of the controls have ended: what waited for them runs, unless work has come in between.
  void Resume() {
    if (m_depth == 0 && !m_waiting.empty()) RunNow([] {});
  }

 private:
  std::function<bool()> m_othersBusy;
  int m_depth = 0;
  std::deque<std::function<void()>> m_waiting;
};

}  // namespace frame
