// Starts that fail, and Shutdown at any moment: nothing stays registered, entered or alive.
#include <set>

#include "tests/common/MessageBoxSpy.h"
#include "tests/common/Servers.h"
#include "tests/common/SystemContainer.h"
#include "tests/frame/FrameTest.h"

namespace frame_test {
namespace {

class Life : public FrameTest {
 protected:
  void ExpectNothingLeft(test::Frame& closed) {
    EXPECT_THAT(sdk->Leftovers(), IsEmpty());
    closed.Close();
    EXPECT_THAT(sdk->journal.TakeViolations(), IsEmpty());
    EXPECT_THAT(test::BusyServers(), IsEmpty());
  }
};

TEST_F(Life, ShutdownBeforeTheTimerStartsNothing) {
  frame.Initialize(L"LabelModuleID=LabelModule");
  EXPECT_THAT(sdk->journal.TakeCalls({"Advise"}), testing::SizeIs(3));
  frame.module->Shutdown();
  sdk->journal.TakeCalls();

  EXPECT_EQ(frame.module->Shutdown(), S_OK);
  EXPECT_EQ(frame.Initialize(), E_UNEXPECTED);
  SendMessageW(frame.Window(), WM_TIMER, 0, 0);
  frame.SetStatus(sim::kConnected);
  frame.module->SetLanguage(com::Bstr(L"de"));
  frame.Command(WM_DISPLAYMODULE, L"Plot");
  frame.Command(command::kDeviceHelp);
  EXPECT_THAT(sdk->journal.TakeCalls(), IsEmpty());
  ExpectNothingLeft(frame);
}

TEST_F(Life, ShutdownMayComeAfterTheWindowHasGone) {
  UseExample();
  model.Reset();
  Start();
  frame.Expand("Overview");
  frame.host.Destroy();
  sdk->Set(L"Level", 1.0);
  frame.SetStatus(sim::kDisconnected);
  frame.SetStatus(sim::kConnected);
  frame.module->Shutdown();
  ExpectNothingLeft(frame);
}

TEST_F(Life, AFailedStartHidesTheSplashAndIsNotRepeated) {
  test::MessageBoxSpy boxes;
  Start(L"VortilName=missing.xml");
  EXPECT_FALSE(frame.Tree());
  boxes.Take();
  frame.SetStatus(sim::kDisconnected);
  frame.SetStatus(sim::kConnected);
  frame.module->SetLanguage(com::Bstr(L"de"));
  for (const WPARAM id : {command::kGoHome, command::kDeviceHelp}) frame.Command(id);
  frame.Command(WM_DISPLAYMODULE, L"Plot");
  EXPECT_THAT(boxes.Take(), IsEmpty());
  EXPECT_FALSE(frame.Display());
  frame.module->Shutdown();
  ExpectNothingLeft(frame);
}

TEST_F(Life, WithoutAnSdkInitializeAnswersFalse) {
  EXPECT_EQ(frame.module->Initialize(nullptr, 1, nullptr, nullptr), S_FALSE);
  frame.WaitForStart();
  EXPECT_FALSE(frame.Tree());
  frame.module.Reset();
  ExpectNothingLeft(frame);
}

TEST_F(Life, InitializeMayComeBeforeTheWindow) {
  frame.module = com::Create<ISDKModule>(progid::kFrame);
  const auto site = frame.host.Control<IOleObject>();
  com::Ptr<IOleClientSite> container;
  site->GetClientSite(container.Put());
  site->Close(OLECLOSE_NOSAVE);

  EXPECT_EQ(frame.Initialize(), S_OK);
  const auto control = com::Query<IOleObject>(frame.module);
  control->SetClientSite(container.Get());
  ASSERT_EQ(control->DoVerb(OLEIVERB_SHOW, nullptr, nullptr, 0, nullptr, nullptr), S_OK);
  frame.WaitForStart();
  EXPECT_EQ(frame.DisplayLabel(), "BasicPage");
}

TEST_F(Life, RunsInAContainerThatIsNotOurs) {
  const test::SystemContainer container(frame.top.Handle(), progid::kFrame, {0, 0, 800, 600});
  const auto module = com::Query<ISDKModule>(container.Control());
  ASSERT_EQ(module->Initialize(com::Bstr(L"Gui"), 1, nullptr, sdk->Unknown()), S_OK);
  EXPECT_TRUE(test::PumpUntil([&] { return !sdk->processing.EnteredMenus().empty(); }));
  module->Shutdown();
}

TEST_F(Life, TheSdkMayReleaseTheFrameWhenCloseIsClicked) {
  Start();
  Inside("RequestClose Gui", [&] { frame.Close(); });
  SendMessageW(frame.NavigationBar(), WM_COMMAND, 1223, 0);
  EXPECT_FALSE(frame.module);
  ExpectNothingLeft(frame);
}

// A tour through everything that calls the SDK, made again and again with an interruption at another call.
class Interruption : public Life {
 protected:
  using Step = std::function<void(test::Frame&)>;

  // Gives the texts of the calls. `interrupt` runs inside the call with that number; the tour ends after it.
  std::vector<std::string> Tour(size_t number, const Step& interrupt, const Step& afterwards) {
    test::Frame toured(*sdk);
    const auto module = toured.module;
    std::vector<std::string> calls;
    size_t stage = 0;
    sdk->journal.onCall = [&](const sim::Call& call) {
      calls.push_back(std::to_string(stage) + call.operation);
      if (calls.size() == number + 1) interrupt(toured);
      return S_OK;
    };
    for (; stage < std::size(kTour) && calls.size() <= number; ++stage) kTour[stage](toured);
    sdk->journal.onCall = nullptr;
    afterwards(toured);
    return calls;
  }

  // At the first call of each operation in each step.
  void InterruptEverywhere(const Step& interrupt, const Step& afterwards) {
    frame.Close();
    const std::vector<std::string> calls = Tour(SIZE_MAX - 1, {}, [](test::Frame&) {});
    std::set<std::string> seen;
    for (size_t number = 0; number < calls.size() && !HasFailure(); ++number) {
      if (!seen.insert(calls[number]).second) continue;
      SCOPED_TRACE(calls[number] + ", call " + std::to_string(number));
      Tour(number, interrupt, afterwards);
      ExpectNothingLeft(frame);
    }
    EXPECT_GT(seen.size(), 30u);
  }

  static constexpr void (*kTour[])(test::Frame&) = {
      [](test::Frame& f) { f.SetStatus(sim::kConnected), f.Initialize(L"LabelModuleID=LabelModule"); },
      [](test::Frame& f) { f.WaitForStart(); },
      [](test::Frame& f) { f.Expand("Basic"); },
      [](test::Frame& f) { f.Select("About"); },
      [](test::Frame& f) { f.Collapse("Basic"); },
      [](test::Frame& f) { f.Command(WM_DISPLAYMODULE, L"Plot"); },
      [](test::Frame& f) { f.module->SetLanguage(com::Bstr(L"de")); },
      [](test::Frame& f) { f.SetStatus(sim::kDisconnected); },
      [](test::Frame& f) { f.SetStatus(sim::kConnected); },
      [](test::Frame& f) { f.module->Shutdown(); },
  };
};

using ShutdownInside = Interruption;
using CloseInside = Interruption;
using LossInside = Interruption;

TEST_F(ShutdownInside, AnyCallOfTheSdk) {
  InterruptEverywhere([](test::Frame& f) { f.module->Shutdown(); },
                      [&](test::Frame&) { EXPECT_THAT(sdk->Leftovers(), IsEmpty()); });
}

TEST_F(CloseInside, AnyCallOfTheSdk) {
  InterruptEverywhere([](test::Frame& f) { f.Close(); }, [](test::Frame&) {});
}

TEST_F(LossInside, AnyCallOfTheSdk) {
  InterruptEverywhere([](test::Frame& f) { f.SetStatus(sim::kDisconnected); },
                      [&](test::Frame& f) {
                        f.WaitForStart();
                        EXPECT_THAT(sdk->processing.EnteredMenus(), IsEmpty());
                        EXPECT_FALSE(f.Display());
                      });
}

}  // namespace
}  // namespace frame_test
