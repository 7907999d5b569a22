// One frame on the example device from its start to its end, as the random user and the unruly SDK share it.
#pragma once

#include "tests/common/Device.h"
#include "tests/common/Frame.h"
#include "tests/system/Dice.h"
#include "tests/system/Trail.h"
#include "tests/system/WriteOracle.h"

namespace system_test {

// What a run has reached.
struct Tally {
  int steps = 0;
  int writes = 0;
  int methods = 0;
  int functions = 0;
  int failedCalls = 0;
  int reentries = 0;
  int lateReplies = 0;
  int wrongValues = 0;
  int inputsWithoutPermission = 0;
};

struct Visit {
  test::Device& device;
  test::Frame& frame;
  Dice& dice;
  WriteOracle& oracle;
  Trail& trail;
  Tally& tally;
};

}  // namespace system_test
