// The fixture of tests that need a device. The test fails when the SDK's rules were broken, or when anything
// is still registered, entered or begun after the members of the derived fixture have gone.
#pragma once

#include <gmock/gmock.h>

#include "tests/common/Device.h"

namespace test {

class DeviceTest : public testing::Test, public Device {
 protected:
  ~DeviceTest() override { EXPECT_THAT(sdk->Close(), testing::IsEmpty()); }
};

}  // namespace test
