// The fixture of all tests of the whole system: whatever happened, nothing may be left at the end.
#pragma once

#include <gmock/gmock.h>

#include "tests/common/Device.h"
#include "tests/common/Frame.h"
#include "tests/common/Servers.h"
#include "tests/system/Screen.h"

namespace system_test {

inline void ExpectNothingLeft() {
  test::Pump();
  EXPECT_THAT(test::BusyServers(), testing::IsEmpty());
  EXPECT_THAT(TopLevelWindows(), testing::IsEmpty());
}

// Fails the test for a breach of the SDK's rules, and for what is still registered, entered or begun.
struct StrictDevice : test::Device {
  StrictDevice() { sdk->helpAllowed = false; }
  ~StrictDevice() { EXPECT_THAT(sdk->Close(), testing::IsEmpty()); }
};

class SystemTest : public testing::Test {
 protected:
  ~SystemTest() override { ExpectNothingLeft(); }
};

}  // namespace system_test
