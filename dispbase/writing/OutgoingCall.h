// Counts the calls of the writing controls into the SDK that are under way on this thread. The SDK may run a
// dialog inside one, and a control that is then given a message must not write or end an item there.
#pragma once

namespace dispbase {

class OutgoingCall {
 public:
  OutgoingCall() { ++Depth(); }
  OutgoingCall(const OutgoingCall&) = delete;
  ~OutgoingCall() { --Depth(); }

  static bool AnyUnderWay() { return Depth() > 0; }

 private:
  static int& Depth() {
    static thread_local int depth = 0;
    return depth;
  }
};

}  // namespace dispbase
