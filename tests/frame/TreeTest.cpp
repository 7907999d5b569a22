// The tree that the frame fills, and the registrations that keep it current.
#include "tests/frame/FrameTest.h"

namespace frame_test {
namespace {

using sim::Fact;
using Tree = FrameTest;

TEST_F(Tree, StartsWithTheTabsTheRootMenusAndTheFirstDisplay) {
  frame.Start();
  EXPECT_THAT(frame.Tabs(), ElementsAre("Main", "Other"));
  EXPECT_THAT(frame.Rows(), ElementsAre("Basic", "Setup", "About"));
  EXPECT_EQ(frame.Selected(), "Basic");
  EXPECT_THAT(TakeMenuCalls(), ElementsAre("EnterMenu Basic"));
}

}  // namespace
}  // namespace frame_test
