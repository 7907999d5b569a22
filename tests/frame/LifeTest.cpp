// Starts that fail, and Shutdown at any moment: nothing stays registered, entered or alive.
#include <filesystem>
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
  sdk->Shutdown(*frame.module);
  sdk->journal.TakeCalls();

  EXPECT_EQ(sdk->Shutdown(*frame.module), S_OK);
  EXPECT_EQ(frame.Initialize(), E_UNEXPECTED);
  SendMessageW(frame.Window(), WM_TIMER, 0, 0);
  frame.SetStatus(sim::kConnected);
  frame.SetLanguage(L"de");
  frame.Command(WM_DISPLAYMODULE, L"Plot");
  frame.Command(command::kDeviceHelp);
  EXPECT_THAT(sdk->journal.TakeCalls(), IsEmpty());
  ExpectNothingLeft(frame);
}

TEST_F(Life, InitializeReadsTheDirectoryObservesAndThenReadsTheEnvironment) {
  const auto calls = [&](std::vector<std::string> more = {}) {
    more.insert(more.end(), {"Environment", "Directory", "Language", "DDProcessing", "CallFunction"});
    return sdk->journal.TakeCalls(more);
  };
  EXPECT_EQ(frame.Initialize(L"LabelModuleID=LabelModule"), S_OK);
  EXPECT_THAT(calls({"Advise", "Activate"}),
              ElementsAre("GetEnvironment", "GetDirectory",  // for the splash
                          "Advise __MVX__FDTUserLevel:1", "Activate __MVX__FDTUserLevel:1",
                          "Advise __MVX__DATASETLOCKSTATE:1", "Activate __MVX__DATASETLOCKSTATE:1",
                          "Advise __MVX__DISABLEDFUNCTIONIDS:1", "Activate __MVX__DISABLEDFUNCTIONIDS:1",
                          "GetDDProcessing", "GetEnvironment", "GetDirectory", "GetLanguage",
                          "CallFunction LabelModule"));

  // Also a second one that comes while the frame is at work.
  frame.WaitForStart();
  calls();
  Inside("EnterMenu About", [&] { EXPECT_EQ(frame.Initialize(L"LabelModuleID=LabelModule"), S_OK); });
  frame.Select("About");
  EXPECT_THAT(calls(), ElementsAre("GetEnvironment", "GetDirectory", "GetDDProcessing", "GetEnvironment",
                                   "GetDirectory", "GetLanguage", "CallFunction LabelModule"));
  EXPECT_EQ(frame.DisplayLabel(), "AboutPage");
}

TEST_F(Life, ShutdownEndsDisplaysTreeAndMenuBarBeforeItLeavesTheMenusAndEndsTheHeader) {
  UseExample();
  model.Reset();
  Start();
  sdk->Shutdown(*frame.module);
  const std::vector<std::string> calls = sdk->journal.TakeCalls({"Deactivate", "Unadvise", "LeaveMenu"});
  ASSERT_GT(calls.size(), 3u);
  EXPECT_THAT(std::vector(calls.begin(), calls.begin() + 3),
              ElementsAre("Unadvise __MVX__FDTUserLevel:1", "Unadvise __MVX__DATASETLOCKSTATE:1",
                          "Unadvise __MVX__DISABLEDFUNCTIONIDS:1"));
  EXPECT_THAT(Runs(calls), testing::EndsWith("Deactivate Unadvise LeaveMenu Unadvise"));
  const auto left = std::ranges::find(calls, "LeaveMenu Overview");
  ASSERT_NE(left, calls.begin());
  ASSERT_NE(left, calls.end());
  // The menu bar ends before our menus are left, since a write of its own may have entered its menu inside
  // them.
  EXPECT_EQ(*std::prev(left), "Unadvise LengthUnit:1");  // the menu bar's last popup
  EXPECT_EQ(*std::next(left), "Unadvise DeviceTag:1");   // the header
  EXPECT_EQ(calls.back(), "Unadvise DeviceStatus:5");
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
  sdk->Shutdown(*frame.module);
  ExpectNothingLeft(frame);
}

TEST_F(Life, AFailedStartHidesTheSplashAndIsNotRepeated) {
  test::MessageBoxSpy boxes;
  Start(L"VortilName=missing.xml");
  EXPECT_FALSE(frame.Tree());
  boxes.Take();
  frame.SetStatus(sim::kDisconnected);
  frame.SetStatus(sim::kConnected);
  frame.SetLanguage(L"de");
  for (const WPARAM id : {command::kGoHome, command::kDeviceHelp}) frame.Command(id);
  frame.Command(WM_DISPLAYMODULE, L"Plot");
  EXPECT_THAT(boxes.Take(), IsEmpty());
  EXPECT_FALSE(frame.Display());
  sdk->Shutdown(*frame.module);
  ExpectNothingLeft(frame);
}

// A directory of blanks and separators is none, and not the root of the current drive, even where a device
// lies there.
TEST_F(Life, ABlankDirectoryIsNone) {
  const std::filesystem::path root = files.Path().root_path();
  const char* const names[] = {"any.xsd", "vortil.xml", "vortilloc.xml"};
  for (const char* name : names) ASSERT_FALSE(exists(root / name)) << name;
  struct Removal {
    std::vector<std::filesystem::path> made;
    ~Removal() {
      for (const auto& file : made) std::filesystem::remove(file);
    }
  } removal;
  for (const char* name : names) {
    copy_file(files.Path() / name, root / name);
    removal.made.push_back(root / name);
  }
  const test::CurrentDirectory onTheDrive(files.Path());
  test::MessageBoxSpy boxes;
  sdk->directory = L"\\ ";
  Start();
  EXPECT_FALSE(frame.Tree());
}

TEST_F(Life, WithoutAnSdkInitializeAnswersFalse) {
  EXPECT_EQ(sdk->Tell("Initialize", [&] { return frame.module->Initialize(nullptr, 1, nullptr, nullptr); }),
            S_FALSE);
  frame.WaitForStart();
  EXPECT_FALSE(frame.Tree());
  frame.module.Reset();
  ExpectNothingLeft(frame);
}

// The container may take the control out of its place and put it back, and the device is then there as it
// was, and has been kept current meanwhile.
TEST_F(Life, AContainerThatDeactivatesAndActivatesAgainSeesTheDeviceAsItWas) {
  Start();
  frame.Expand("Basic");
  frame.Select("About");
  SetFocus(Inputs().at(0));
  const HWND window = frame.Window();
  const auto inPlace = com::Query<IOleInPlaceObject>(frame.module);
  ASSERT_EQ(inPlace->InPlaceDeactivate(), S_OK);
  EXPECT_FALSE(IsWindowVisible(window));
  HWND shown = nullptr;
  EXPECT_EQ(inPlace->GetWindow(&shown), E_FAIL);
  // Nothing of the user's stays begun out of sight.
  EXPECT_THAT(sdk->journal.TakeCalls({"EndItem"}), ElementsAre("EndItem About/Tag"));
  sdk->Set(L"Level", 5.5);
  sdk->journal.TakeCalls();
  ASSERT_EQ(com::Query<IOleObject>(frame.module)
                ->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, nullptr, nullptr),
            S_OK);
  test::Pump();
  EXPECT_EQ(inPlace->GetWindow(&shown), S_OK);
  EXPECT_EQ(shown, window);
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_EQ(frame.DisplayLabel(), "AboutPage");
  EXPECT_EQ(frame.Value("Level"), "5.50 m");
  EXPECT_EQ(ui::ClientRect(window).right, ui::ClientRect(frame.host.Handle()).right);
  EXPECT_THAT(sdk->journal.TakeCalls(), IsEmpty());
}

// Out of sight, the frame goes on selecting, reconnecting and starting up, but the container's window stays
// active and keeps its focus: the keys are not to move a tree that nobody sees.
class OutOfSight : public Life {
 protected:
  OutOfSight() {
    m_field.Create({.className = L"Edit", .parent = frame.top.Handle(), .rect = {0, 0, 50, 20}});
  }

  void Deactivate() {
    m_window = frame.Window();
    SetFocus(m_field.Handle());
    ASSERT_EQ(InPlace()->InPlaceDeactivate(), S_OK);
    ExpectContainerKeepsFocus();
  }
  void ExpectContainerKeepsFocus() const {
    EXPECT_EQ(GetActiveWindow(), frame.top.Handle());
    EXPECT_EQ(GetForegroundWindow(), frame.top.Handle());
    EXPECT_EQ(GetFocus(), m_field.Handle());
  }
  void Activate() {
    ASSERT_EQ(com::Query<IOleObject>(frame.module)
                  ->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, nullptr, nullptr),
              S_OK);
    test::Pump();
    HWND shown = nullptr;
    EXPECT_EQ(InPlace()->GetWindow(&shown), S_OK);
    EXPECT_EQ(shown, m_window);
    EXPECT_TRUE(IsWindowVisible(m_window));
  }

  // The windows inside the frame that may take the focus. The menu bar's window has a menu, and is therefore
  // no child window; nothing in the frame gives it the focus.
  std::vector<HWND> Insides() const {
    std::vector<HWND> insides = test::Descendants(m_window);
    std::erase_if(insides, [&](HWND window) {
      for (; window != m_window; window = GetAncestor(window, GA_PARENT)) {
        if (!(ui::Style(window) & WS_CHILD)) return true;
      }
      return false;
    });
    return insides;
  }

 private:
  com::Ptr<IOleInPlaceObject> InPlace() const { return com::Query<IOleInPlaceObject>(frame.module); }

  ui::Window m_field;       // the container's own
  HWND m_window = nullptr;  // the frame's
};

TEST_F(OutOfSight, TheConnectionDropsAndComesBack) {
  Start();
  frame.Expand("Setup");
  frame.Select("Output");
  Deactivate();
  frame.SetStatus(sim::kDisconnected);
  ExpectContainerKeepsFocus();
  frame.SetStatus(sim::kConnected);
  test::Pump();
  ExpectContainerKeepsFocus();
  EXPECT_THAT(sdk->processing.EnteredMenus(), testing::Not(IsEmpty()));
  // Nor does any of its windows that asks for the focus itself, as a field or a module may.
  sdk->journal.TakeCalls();
  for (const HWND inside : Insides()) SetFocus(inside);
  test::Pump();
  ExpectContainerKeepsFocus();
  EXPECT_THAT(sdk->journal.TakeCalls({"BeginItem"}), IsEmpty());

  Activate();
  EXPECT_EQ(frame.Selected(), "Output");
  EXPECT_EQ(frame.DisplayLabel(), "OutputPage");
}

TEST_F(OutOfSight, TheStartUpRunsAfterAnEarlyDeactivation) {
  frame.SetStatus(sim::kConnected);
  ASSERT_EQ(frame.Initialize(), S_OK);
  Deactivate();
  EXPECT_TRUE(test::PumpUntil([&] { return !sdk->processing.EnteredMenus().empty(); }));
  test::Pump();
  ExpectContainerKeepsFocus();

  Activate();
  EXPECT_EQ(frame.Selected(), "Basic");
  EXPECT_EQ(frame.DisplayLabel(), "BasicPage");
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
  ASSERT_EQ(sdk->Initialize(*module, L"Gui", 1, L""), S_OK);
  EXPECT_TRUE(test::PumpUntil([&] { return !sdk->processing.EnteredMenus().empty(); }));
  // Also this one may deactivate it and activate it again.
  const HWND tree = test::Descendants(container.Handle(), L"SysListView32").at(0);
  ASSERT_EQ(com::Query<IOleInPlaceObject>(module)->InPlaceDeactivate(), S_OK);
  EXPECT_FALSE(IsWindowVisible(tree));
  EXPECT_EQ(
      com::Query<IOleObject>(module)->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, nullptr, nullptr),
      S_OK);
  EXPECT_TRUE(IsWindowVisible(tree));
  sdk->Shutdown(*module);
}

// Inside a write of a field, the frame takes its windows apart as soon as the write has returned, with no
// further message from anyone.
TEST_F(Life, AShutdownInsideAWriteEndsTheFrameOnceTheWriteHasReturned) {
  Start();
  frame.Select("About");
  SetFocus(Inputs().at(0));
  test::Type(L"x");
  Inside("ProcessItem About/Tag BSTR x", [&] { sdk->Shutdown(*frame.module); });
  test::PressKey(VK_RETURN);
  EXPECT_TRUE(test::PumpUntil([&] { return !frame.Tree(); }));
  EXPECT_THAT(test::Descendants(frame.Window(), L"SysListView32"), IsEmpty());
  ExpectNothingLeft(frame);
}

TEST_F(Life, TheSdkMayReleaseTheFrameWhenCloseIsClicked) {
  Start();
  Inside("RequestClose Gui", [&] { frame.Close(); });
  SendMessageW(frame.NavigationBar(), WM_COMMAND, 1223, 0);
  EXPECT_FALSE(frame.module);
  ExpectNothingLeft(frame);
}

// The SDK may close the frame inside a function that it started, and keep it: the window goes with the call
// under way, which can then no longer say that it has ended, and the frame lets go of everything at once.
TEST_F(Life, ACloseInsideAFunctionLetsEverythingGoThoughTheFrameIsKept) {
  Start();
  frame.Expand("Basic");
  const com::Ptr<ISDKModule> kept = frame.module;
  Inside("CallFunction 101", [&] { frame.Close(); });
  SendMessageW(frame.Window(), WM_COMMAND, WM_CALLFUNCTION, reinterpret_cast<LPARAM>(L"101"));
  test::Pump();
  EXPECT_FALSE(frame.host.Handle());
  EXPECT_THAT(sdk->Leftovers(), IsEmpty());
  EXPECT_THAT(test::BusyServers(), ElementsAre(testing::HasSubstr(L"GenericDtmFrame")));
  EXPECT_THAT(sdk->journal.TakeViolations(), IsEmpty());
}

// A tour through everything that calls the SDK, made again and again with an interruption at another call.
class Interruption : public Life {
 protected:
  using Step = std::function<void(test::Frame&)>;

  // Interrupts the first call of each of these operations in each step.
  void InterruptEverywhere(const std::set<std::string>& operations, const Step& interrupt,
                           const Step& afterwards) {
    frame.Close();
    std::set<Moment> moments;
    Tour([&](const Moment& moment, test::Frame&) {
      if (operations.contains(moment.second)) moments.insert(moment);
      return false;
    });
    EXPECT_GT(moments.size(), 10u);
    for (const Moment& moment : moments) {
      SCOPED_TRACE(moment.second + " in step " + std::to_string(moment.first));
      auto atMoment = [&](const Moment& now, test::Frame& toured) {
        if (now == moment) interrupt(toured);
        return now == moment;
      };
      EXPECT_TRUE(Tour(atMoment, afterwards));
      ExpectNothingLeft(frame);
      if (HasFailure()) return;
    }
  }

 private:
  using Moment = std::pair<size_t, std::string>;  // the step, and the operation that it calls

  // Ends after the step in which `onCall` answers true, and says whether it did.
  bool Tour(const std::function<bool(const Moment&, test::Frame&)>& onCall, const Step& afterwards = {}) {
    test::Frame toured(*sdk);
    const auto module = toured.module;
    sdk->Set(L"Level", sim::Fact::Validity, false);
    const std::function<void()> steps[] = {
        [&] { toured.SetStatus(sim::kConnected), toured.Initialize(L"LabelModuleID=LabelModule"); },
        [&] { toured.WaitForStart(); },
        [&] { toured.Expand("Basic"); },
        [&] { sdk->Set(L"Level", sim::Fact::Validity, true); },
        [&] { test::PressKey(VK_TAB), test::Type(L"x"), test::PressKey(VK_RETURN); },
        [&] { toured.Select("About"); },
        [&] { toured.Command(WM_DISPLAYMODULE, L"Plot"); },
        [&] { toured.SetLanguage(L"de"); },
        [&] { toured.SetStatus(sim::kDisconnected); },
        [&] { toured.SetStatus(sim::kConnected); },
        [&] { sdk->Shutdown(*module); },
    };
    size_t step = 0;
    bool interrupted = false;
    sdk->journal.onCall = [&](const sim::Call& call) {
      if (std::exchange(interrupted, true)) return S_OK;  // also for the calls that the interruption makes
      interrupted = onCall({step, call.operation}, toured);
      return S_OK;
    };
    for (; step < std::size(steps) && !interrupted; ++step) steps[step]();
    sdk->journal.onCall = nullptr;
    if (afterwards) afterwards(toured);
    return interrupted;
  }
};

// Suites of their own, for the time that they take.
using ShutdownInside = Interruption;
using CloseInside = Interruption;
using LossInside = Interruption;
using LockInside = Interruption;

TEST_F(ShutdownInside, TheCallsOfTheSdk) {
  InterruptEverywhere(
      {"GetEnvironment", "GetItem", "Advise", "Unadvise", "RequestLabel", "EnterMenu", "LeaveMenu",
       "ProcessItem"},
      [&](test::Frame& toured) { sdk->Shutdown(*toured.module); },
      [&](test::Frame&) { EXPECT_THAT(sdk->Leftovers(), IsEmpty()); });
}

TEST_F(CloseInside, TheCallsOfTheSdk) {
  InterruptEverywhere({"Activate", "EnterMenu", "ProcessItem"}, [](test::Frame& toured) { toured.Close(); },
                      {});
}

TEST_F(LossInside, TheCallsOfTheSdk) {
  InterruptEverywhere(
      {"Activate", "EnterMenu", "ProcessItem"},
      [](test::Frame& toured) { toured.SetStatus(sim::kDisconnected); },
      [&](test::Frame& toured) {
        toured.WaitForStart();
        EXPECT_THAT(sdk->processing.EnteredMenus(), IsEmpty());
        EXPECT_FALSE(toured.Display());
      });
}

TEST_F(LockInside, TheCallsOfTheSdk) {
  InterruptEverywhere(
      {"Advise", "Activate", "EnterMenu", "ProcessItem"}, [&](test::Frame&) { sdk->Set(sim::kLockState, 1); },
      [&](test::Frame& toured) {
        toured.WaitForStart();
        EXPECT_THAT(test::Descendants(toured.Window(), L"Edit"),
                    Not(Contains(testing::Truly(IsWindowEnabled))));
        sdk->Set(sim::kLockState, 0);
      });
}

// A suite of its own, since the library must not be in the process yet.
TEST(RichEdit, IsNotTakenFromADirectoryOnTheSearchPath) {
  ASSERT_FALSE(GetModuleHandleW(L"RICHED20.DLL"));
  const test::TempDirectory files;
  wchar_t program[MAX_PATH];
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  const auto planted = files.Path() / "RICHED20.DLL";
  copy_file(std::filesystem::path(program).replace_filename("ZOLMARETSimModule_en.dll"), planted);

  SetDllDirectoryW(files.Path().c_str());
  const auto frame = com::Create<ISDKModule>(progid::kFrame);
  SetDllDirectoryW(nullptr);
  EXPECT_TRUE(GetModuleHandleW(L"RICHED20.DLL"));
  EXPECT_FALSE(GetModuleHandleW(planted.c_str()));
}

}  // namespace
}  // namespace frame_test
