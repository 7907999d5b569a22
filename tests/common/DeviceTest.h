// The fixture of tests that need a device. The test fails when the SDK's rules were broken, or when anything
// is still registered, entered or begun after the members of the derived fixture have gone.
#pragma once

#include <functional>

#include <gmock/gmock.h>

#include "tests/common/Device.h"

namespace test {

class DeviceTest : public testing::Test, public Device {
 protected:
  ~DeviceTest() override { EXPECT_THAT(sdk->Close(), testing::IsEmpty()); }

  // Opens something and ends it, once for each Unadvise that the end makes: inside that one the SDK shuts the
  // product down, which ends it again from there. Nothing may reach the SDK afterwards, nor stay registered.
  // Gives the number of ends that were interrupted, plus one.
  int ShutDownInsideEachUnadvise(const std::function<void()>& open, const std::function<void()>& end) {
    int interruptAt = 0;
    for (bool reached = true; reached && !HasFailure(); ++interruptAt) {
      SCOPED_TRACE(interruptAt);
      open();
      int calls = 0;
      sdk->journal.onCall = [&](const sim::Call& call) {
        if (call.operation == "Unadvise" && calls++ == interruptAt) {
          end();
          sdk->journal.shutDown = true;
        }
        return S_OK;
      };
      end();
      reached = calls > interruptAt;
      sdk->journal.onCall = nullptr;
      sdk->journal.shutDown = false;
      EXPECT_THAT(sdk->journal.TakeViolations(), testing::IsEmpty());
      EXPECT_THAT(sdk->Leftovers(), testing::IsEmpty());
    }
    return interruptAt;
  }
};

}  // namespace test
