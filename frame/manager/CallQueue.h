// The SDK and the controls call back into the frame while it is calling them. A request that would take apart
// what the frame is working on, such as Shutdown or the loss of the connection, waits here for that work.
// That can be long, since the SDK may run a dialog inside any call: what forbids the user something must not
// wait.
//
// What waits here, waits until the SDK has returned from every call as well: the end of the work may come
// inside a call of the SDK, which would refuse there what the request does.
#pragma once

#include <deque>
#include <functional>

#include "platform/com/Error.h"

namespace frame {

// Failures end only the work in which they occur. The caller keeps the queue's owner alive.
class CallQueue {
 public:
  struct Busy {
    // A control has a call into the SDK under way, inside which the SDK lets reports and input through.
    std::function<bool()> others;
    // Any call between the SDK and us is under way, in either direction, the SDK's own into the frame too.
    std::function<bool()> any;
  };
  explicit CallQueue(Busy busy) : m_busy(std::move(busy)) {}

  // At once, also inside other work.
  void RunNow(const std::function<void()>& work) {
    ++m_depth;
    com::Guard(work);
    while (m_depth == 1 && !m_waiting.empty() && !m_busy.any()) {
      const auto request = std::move(m_waiting.front());
      m_waiting.pop_front();
      com::Guard(request);
    }
    --m_depth;
  }

  // At once when no work and no call of a control is under way; else once all have ended, after the requests
  // that came earlier.
  void RunWhenIdle(std::function<void()> request) { Run(std::move(request), m_busy.others); }
  // The same, but not inside the SDK's calls into the frame either: for what begins something with the SDK,
  // which it would refuse there.
  void RunWhenOutside(std::function<void()> request) { Run(std::move(request), m_busy.any); }

  // The calls have ended: what waited for them runs, unless work has come in between.
  void Resume() {
    if (m_depth == 0 && !m_waiting.empty()) RunNow([] {});
  }
  bool IsWaiting() const { return !m_waiting.empty(); }
  void Clear() { m_waiting.clear(); }

 private:
  void Run(std::function<void()> request, const std::function<bool()>& busy) {
    if (m_depth == 0 && m_waiting.empty() && !busy()) return RunNow(request);
    m_waiting.push_back(std::move(request));
  }

  Busy m_busy;
  int m_depth = 0;
  std::deque<std::function<void()>> m_waiting;
};

}  // namespace frame
