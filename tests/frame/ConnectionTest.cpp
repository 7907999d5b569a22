// The loss and the return of the connection, and the change of language.
#include "tests/frame/FrameTest.h"

namespace frame_test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using Connection = FrameTest;
using Language = FrameTest;

// Takes a running frame through the loss and the return of the connection and through changes of
// language, and compares what is visible, enabled and cached with the calls in the SDK's journal.
// Both suites use the same fixture under two names. Several tests change the state from inside a
// running SDK call, because the frame has to cope with being called again before it has returned.
// The journal is also used to check order: displays end first, then the tree's observers, then the
// menus, and the header last.
TEST_F(Connection, ItsLossStopsAnOnlineFunctionUntilItReturns) {
  Start(L"StartupMenuPath=Main/Setup/Output/Limit");
  frame.SetStatus(sim::kDisconnected);
  frame.SetStatus(sim::kDisconnected);
  EXPECT_FALSE(IsWindowVisible(frame.Window()));
  EXPECT_FALSE(IsWindowEnabled(frame.Window()));
  EXPECT_EQ(CachedDisplays(), 0u);
  EXPECT_THAT(TakeMenuCalls(), ElementsAre("LeaveMenu Output", "LeaveMenu Setup"));

  // Nothing brings a display or an observer back before the connection.
  frame.Expand("Basic");
  // The language changes while nothing is shown; it takes effect on the return, when the selected
  // item reads "deOutput".
  frame.SetLanguage(L"de");
  frame.SetStatus(1);
  EXPECT_EQ(CachedDisplays(), 0u);
  // Observers may exist during the loss, but only on the offline channel.
  for (const sim::Topic& topic : sdk->facts.Active()) EXPECT_EQ(topic.channel, sim::kOffline) << topic.item;

  // Changed while disconnected, so the 6 expected below proves that the values are read anew and
  // not restored.
  sdk->Set(L"Damping", 6);
  frame.SetStatus(sim::kConnected);
  EXPECT_TRUE(IsWindowVisible(frame.Tree()));
  EXPECT_TRUE(IsWindowEnabled(frame.Window()));
  EXPECT_EQ(frame.Selected(), "deOutput");
  EXPECT_EQ(frame.Value("deDamping"), "6 ---");
  EXPECT_EQ(frame.Value("deLevel"), "4.20 Meter");
  EXPECT_THAT(DisplayTexts(), HasSubstr("|6|"));
  // With the SDK's menu objects of before: the menus were left, not given back.
  EXPECT_THAT(sdk->journal.TakeCalls({"GetItem", "EnterMenu", "LeaveMenu"}),
              AllOf(Contains("EnterMenu Setup"), Contains("EnterMenu Output"), Not(Contains("GetItem Setup")),
                    Not(Contains("GetItem Output"))));
}

TEST_F(Connection, ItsLossInsideACallHidesTheValuesBeforeThatCallReturns) {
  Start();
  bool hidden = false;
  // Loss and return both happen within the one EnterMenu call. The flag has to be taken between
  // them, because everything is visible again by the time Select returns.
  Inside("EnterMenu About", [&] {
    frame.SetStatus(sim::kDisconnected);
    hidden = !IsWindowVisible(frame.Display()) && !IsWindowEnabled(frame.Window());
    frame.SetStatus(sim::kConnected);
  });
  frame.Select("About");
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(IsWindowVisible(frame.Display()));
  EXPECT_EQ(frame.DisplayLabel(), "AboutPage");
}

TEST_F(Connection, ItsLossEndsTheDisplaysSuspendsTheTreeLeavesTheMenusAndEndsTheHeaderInThisOrder) {
  UseExample();
  model.Reset();
  Start();
  frame.SetStatus(sim::kDisconnected);
  const std::vector<std::string> calls = sdk->journal.TakeCalls({"Deactivate", "Unadvise", "LeaveMenu"});
  // The sequence is compared by its end only, so earlier calls of these kinds do not matter.
  EXPECT_THAT(Runs(calls), testing::EndsWith("Unadvise Deactivate LeaveMenu Unadvise"));
  const auto left = std::ranges::find(calls, "LeaveMenu Overview");
  // Stops the test here if the call is missing, because stepping on from the end iterator would be
  // undefined.
  ASSERT_NE(left, calls.end());
  EXPECT_EQ(*std::next(left), "Unadvise DeviceTag:1");  // the first field of the header
}

TEST_F(Connection, AnOfflineFunctionDoesWithout) {
  // An offline function, 4 here, keeps its display when the connection goes.
  Start(L"", 4);
  const HWND display = frame.Display();
  frame.SetStatus(sim::kDisconnected);
  EXPECT_TRUE(IsWindowVisible(display));
}

TEST_F(Connection, OnlyAChangeBeforeTheStartIsApplied) {
  Start(L"", 1, sim::kDisconnected);
  EXPECT_TRUE(frame.Display());

  test::Frame second(*sdk);
  // The first frame gets the disconnected state as an argument of Start alone and still shows a
  // display. This one was told a status before, so the state at the start counts as a change:
  // nothing is shown until the connection comes.
  second.SetStatus(sim::kConnected);
  second.Start(L"", 1, sim::kDisconnected);
  EXPECT_FALSE(second.Display());
  second.SetStatus(sim::kConnected);
  EXPECT_EQ(second.DisplayLabel(), "BasicPage");
}

TEST_F(Connection, AHiddenTreeStaysHiddenWhenItReturns) {
  Start();
  // The return of the connection must not undo what the user has hidden, although it shows the
  // display again.
  frame.Command(command::kToggleTree, 2);
  frame.SetStatus(sim::kDisconnected);
  frame.SetStatus(sim::kConnected);
  EXPECT_FALSE(IsWindowVisible(frame.Tree()));
  EXPECT_TRUE(IsWindowVisible(frame.Display()));
}

TEST_F(Language, ReachesTabsItemsValuesAndCachedDisplays) {
  DescribeDevice({{"HorizontalNavigationCloseButtonShow", "Enabled"}});
  Start();
  frame.Expand("Basic");
  frame.Select("About");
  // Setting the language already in use is no change, so no display is deactivated.
  frame.SetLanguage(L"en");
  EXPECT_THAT(sdk->journal.TakeCalls({"Deactivate"}), IsEmpty());

  frame.SetLanguage(L"de");
  EXPECT_THAT(frame.Tabs(), ElementsAre("deMain", "deOther"));
  EXPECT_EQ(frame.Value("deMode"), "deOn ---");
  EXPECT_EQ(frame.Value("deLevel"), "4.20 Meter");
  EXPECT_EQ(frame.DisplayLabel(), "deAboutPage");
  EXPECT_EQ(ui::Text(GetDlgItem(frame.NavigationBar(), 1223)), L"denavBarCloseButton");
  // This display was left for another before the language changed, so it shows that displays kept
  // in the cache are translated too.
  frame.Select("deBasic");
  EXPECT_EQ(frame.DisplayLabel(), "deBasicPage");
  EXPECT_THAT(DisplayTexts(), HasSubstr("deLevel"));
}

TEST_F(Language, OneSetBeforeTheStartIsTheFirst) {
  frame.Initialize();
  // Falls between Initialize and the end of the start, so the first texts are already in the new
  // language.
  frame.SetLanguage(L"de");
  frame.WaitForStart();
  EXPECT_EQ(frame.Selected(), "deBasic");
}

TEST_F(Language, TheTextOfACommandMayGoWhileItIsHandled) {
  const test::ModuleSpy spy;
  Start();
  frame.Command(WM_DISPLAYMODULE, L"Plain");
  spy.TakeCalls();
  std::wstring language = L"de";
  // Overwrites the caller's text while the command is still being handled. The module must
  // nevertheless hear "de", so the frame cannot go on reading the caller's buffer.
  Inside("Deactivate Basic:5", [&] { language[0] = L'x'; });
  frame.Command(WM_SETLANGUAGE, language.c_str());
  // Proves that the overwriting did take place; without it the next check would show nothing.
  EXPECT_EQ(language, L"xe");
  EXPECT_THAT(spy.TakeCalls(), ElementsAre("SetLanguage de"));
}

}  // namespace
}  // namespace frame_test
