// A random user and an unruly SDK on the example device. A run is a row of visits, each with a frame of its
// own and the next seed, so the visit that failed can be repeated alone:
//
//   SEED=17 STEPS=200 ./dev test system RandomUse
#include <gmock/gmock.h>

#include <cstdio>

#include "platform/text/Encoding.h"
#include "platform/text/Strings.h"
#include "tests/common/Heap.h"
#include "tests/common/MessageBoxSpy.h"
#include "tests/common/Servers.h"
#include "tests/system/RandomUser.h"
#include "tests/system/Screen.h"
#include "tests/system/UnrulySdk.h"

namespace system_test {
namespace {

using testing::IsEmpty;

// Two visits: offline with confirmation and online without, both with eviction.
constexpr unsigned kDefaultSeed = 2;
constexpr int kDefaultSteps = 400;
constexpr int kStepsInVisit = 200;
constexpr int kClosingSteps = 5;
constexpr long kOnlineFunction = 1;
constexpr long kOfflineFunction = 4;

std::wstring ReadText(const std::filesystem::path& file) { return text::FromUtf8(test::ReadFile(file)); }

// The example with a cache so small that displays are evicted, and with or without confirmation.
void UseChangedExample(test::Device& device, bool confirmation) {
  const std::filesystem::path example = device.sdk->directory;
  std::filesystem::copy(example, device.files.Path(), std::filesystem::copy_options::recursive);
  const std::wstring schemas = test::SourcePath("guimodel").generic_wstring();
  const std::wstring features =
      std::wstring(L"<FEATURES><FEATURE NAME='MaxMRUdisplays' VALUE='2'/>") +
      (confirmation ? L"" : L"<FEATURE NAME='DisplayConfirmation' VALUE='Disabled'/>");
  for (const char* name : {"vortil.xml", "vortilloc.xml"}) {
    std::wstring content = text::ReplaceAll(ReadText(example / name), L"<FEATURES>", features);
    content = text::ReplaceAll(content, L"../../guimodel", text::ReplaceAll(schemas, L" ", L"%20"));
    device.files.Write(name, text::ToUtf8(content));
  }
  device.sdk->directory = device.files.Path().native();
}

class RandomUse : public testing::Test {
 protected:
  void MakeVisit(unsigned seed, int steps) {
    const long function = seed % 2 == 0 ? kOfflineFunction : kOnlineFunction;
    const bool confirmation = seed % 4 != 3 && seed % 16 != 0, lockAll = seed % 3 == 0;
    trail.BeginVisit(seed);
    test::Device device;
    device.UseExample(function);
    device.model.Reset();
    if (seed % 4 >= 2 || !confirmation) UseChangedExample(device, confirmation);

    Dice dice(seed);
    WriteOracle oracle(ReadText(std::filesystem::path(device.sdk->directory) / "vortilloc.xml"),
                       confirmation);
    test::Frame frame(*device.sdk.Get());
    const Visit visit{device, frame, dice, oracle, trail, tally};
    UnrulySdk sdk(visit, lockAll);
    frame.Start(lockAll ? L"|LockGui=All|LabelModuleID=LabelModule|" : L"", function);
    ASSERT_TRUE(frame.Tree());
    RandomUser user(visit);
    for (int step = 0; step < steps; ++step) {
      // What one step does then shifts no later step's choices.
      dice = Dice(seed * kStepsInVisit + step);
      trail.BeginStep(step);
      sdk.BeginStep(step >= kStepsInVisit - kClosingSteps);
      MakeStep(visit, user, sdk);
      ASSERT_THAT(sdk.TakeFaults(), IsEmpty()) << trail.Text();
    }

    trail.BeginStep(steps);
    frame.Close();
    sdk.DeliverReplies();
    test::Pump();
    EXPECT_THAT(sdk.TakeFaults(), IsEmpty()) << trail.Text();
    EXPECT_THAT(device.sdk->Leftovers(), IsEmpty()) << trail.Text();
    EXPECT_THAT(test::Descendants(frame.top.Handle()), IsEmpty()) << trail.Text();
    EXPECT_THAT(TopLevelWindows(), testing::SizeIs(1)) << trail.Text();
    EXPECT_THAT(test::BusyServers(), IsEmpty()) << trail.Text();
    EXPECT_TRUE(test::HeapsAreSound()) << trail.Text();
  }

  void MakeStep(const Visit& visit, RandomUser& user, UnrulySdk& sdk) {
    ++tally.steps;
    if (sdk.Obstructs() && visit.dice.Percent(15)) {
      sdk.Relent();
    } else if (visit.dice.Percent(30)) {
      sdk.Act();
    } else if (visit.frame.module) {
      tally.inputsWithoutPermission += !sdk.MayWrite();
      user.Act();
    }
    test::Pump();
    if (visit.dice.Percent(30)) sdk.DeliverReplies();
    test::Pump();
    visit.oracle.EndStep(visit.device.sdk->replies.Pending() > 0);
  }

  Trail trail;
  Tally tally;
  test::MessageBoxSpy boxes;
};

// In this visit a click on a display passes the focus to a field, whose BeginItem destroys the window.
TEST_F(RandomUse, ADialogMayEndWhileItPassesTheFocusOn) { MakeVisit(800008, kStepsInVisit); }

// In this one an arrow key is pressed while a static window has the focus.
TEST_F(RandomUse, AnArrowKeyInAStaticWindowDoesNotHang) { MakeVisit(200048, kStepsInVisit); }

TEST_F(RandomUse, NothingCrashesNothingIsWrittenUnaskedAndNothingIsLeft) {
  const int steps = Setting("STEPS", kDefaultSteps);
  unsigned seed = Setting("SEED", kDefaultSeed);
  const bool isDefault = seed == kDefaultSeed && steps >= kDefaultSteps;
  for (int left = steps; left > 0; left -= kStepsInVisit) MakeVisit(seed++, std::min(left, kStepsInVisit));
  EXPECT_THAT(boxes.Take(), IsEmpty());

  const std::pair<const char*, int> reached[] = {
      {"steps", tally.steps},
      {"writes", tally.writes},
      {"methods", tally.methods},
      {"functions", tally.functions},
      {"failed calls", tally.failedCalls},
      {"re-entries", tally.reentries},
      {"late replies", tally.lateReplies},
      {"wrong values", tally.wrongValues},
      {"inputs without permission", tally.inputsWithoutPermission}};
  for (const auto& [what, count] : reached) {
    std::printf("%8d %s\n", count, what);
    EXPECT_TRUE(count > 0 || !isDefault) << "the run has reached no " << what;
  }
}

}  // namespace
}  // namespace system_test
