// Extern modules in the display area: opened from the description, or named by the init string.
#include "platform/com/Table.h"
#include "tests/frame/FrameTest.h"

namespace frame_test {
namespace {

class Modules : public FrameTest {
 protected:
  static bool IsLoaded(const std::wstring& language) {
    return GetModuleHandleW((L"ZOLMARETSimModule_" + language + L".dll").c_str());
  }
  bool Shows(const wchar_t* progId) const { return ui::Text(GetParent(frame.Display())) == progId; }

  const test::ModuleSpy spy;
  const std::wstring kAlone =
      L"LoadModuleId=Curve|ModuleProgId=ZOLMARETSim.ExternModule|ModuleInitstring=A=1";
};

TEST_F(Modules, OneNamedByTheInitStringHasTheWindowToItself) {
  sdk->directory = files.Path() / "no description";
  Start(kAlone, 7);
  EXPECT_THAT(spy.TakeCalls(),
              ElementsAre("OnConnectionStatusChange Bus, 0", "SetLanguage en", "Initialize Curve, 7, A=1",
                          "GetResourceLibrary en", "OnConnectionStatusChange Bus, 0"));
  EXPECT_TRUE(IsWindowVisible(frame.Display()));
  EXPECT_FALSE(IsWindowVisible(frame.NavigationBar()));
  EXPECT_GT(ui::Width(ui::ScreenRect(frame.Display())), 980);
  EXPECT_GT(ui::Height(ui::ScreenRect(frame.Display())), 640);

  frame.SetLanguage(L"de");
  sdk->LockGUI(*frame.module, true);
  sdk->LockGUI(*frame.module, false);
  sdk->Tell("NotifyModules", [&] { return frame.module->NotifyModules(5, 6); });
  sdk->Shutdown(*frame.module);
  EXPECT_THAT(spy.TakeCalls(), ElementsAre("SetLanguage de", "GetResourceLibrary de", "LockGUI", "UnlockGUI",
                                           "NotifyModules 5, 6", "Shutdown"));
  EXPECT_THAT(spy.Modules(), IsEmpty());
}

TEST_F(Modules, OneThatRequiresTheConnectionComesBackWithIt) {
  Start(kAlone);
  frame.SetStatus(sim::kDisconnected);
  EXPECT_THAT(spy.Modules(), IsEmpty());
  frame.SetStatus(sim::kConnected);
  EXPECT_TRUE(IsWindowVisible(frame.Display()));
}

TEST_F(Modules, OneThatDoesNotIsOnlyTold) {
  Start(kAlone + L"|RequiresOnline=0");
  spy.TakeCalls();
  frame.SetStatus(sim::kDisconnected);
  EXPECT_THAT(spy.TakeCalls(), ElementsAre("OnConnectionStatusChange Bus, 2"));
}

TEST_F(Modules, AFunctionWithoutTabsOpensItsFirstModule) {
  Start(L"", 2);
  EXPECT_TRUE(Shows(progid::kSimExternModule));
  EXPECT_THAT(spy.TakeCalls(), Contains("Initialize Plot, 2, Answer=3"));
}

TEST_F(Modules, TreeAndCommandShareOneInstance) {
  Start(L"StartupMenuPath=Main/Setup/Plot");
  const HWND plot = frame.Display();
  EXPECT_TRUE(Shows(progid::kSimExternModule));
  frame.Select("Basic");
  frame.Command(WM_DISPLAYMODULE, L"Plot");
  EXPECT_EQ(frame.Display(), plot);
  EXPECT_THAT(sdk->processing.EnteredMenus(), IsEmpty());

  SendMessageW(frame.Window(), WM_SELCHANGED, 0, 0);  // the item that is still selected
  EXPECT_EQ(frame.DisplayLabel(), "BasicPage");
}

TEST_F(Modules, OneOfTheDescriptionShowsItsFirstDisplayAndAnUnknownOneNothing) {
  Start();
  frame.Command(WM_DISPLAYMODULE, L"Wizard");
  EXPECT_EQ(frame.DisplayLabel(), "StepPage");
  EXPECT_THAT(TakeMenuCalls(), ElementsAre("LeaveMenu Basic", "EnterMenu Step"));
  frame.Command(WM_DISPLAYMODULE, L"Unknown");
  EXPECT_FALSE(frame.Display());
}

TEST_F(Modules, TheSmallestAnswerCountsAndOneIsFinal) {
  Start();
  for (const auto& [module, expected] : {std::pair(L"Wizard", 4), {L"Plot", 3}, {L"Plain", 2}, {L"Log", 1}}) {
    frame.Command(WM_DISPLAYMODULE, module);
    spy.TakeCalls();
    long state = 0, answer = 0;
    sdk->Tell("QueryModuleState", [&] { return frame.module->QueryModuleState(&state); });
    sdk->Tell("QueryModules", [&] { return frame.module->QueryModules(9, &answer); });
    EXPECT_EQ(state, expected);
    EXPECT_EQ(answer, expected);
  }
  EXPECT_THAT(spy.TakeCalls(), ElementsAre("QueryModuleState", "QueryModules 9"));
}

TEST_F(Modules, OnlyThoseWithResourcesAreReportedAsHosted) {
  Start();
  const auto frame2 = com::Query<ISDKModule2>(frame.module);
  const auto hostedModules = [&](VARIANT* modules) {
    return sdk->Tell("GetHostedModules", [&] { return frame2->GetHostedModules(modules); });
  };
  com::Variant hosted;
  frame.Command(WM_DISPLAYMODULE, L"Plain");
  EXPECT_EQ(hostedModules(hosted.Put()), E_FAIL);
  EXPECT_EQ(hostedModules(nullptr), E_POINTER);

  frame.Command(WM_DISPLAYMODULE, L"Plot");
  ASSERT_EQ(hostedModules(hosted.Put()), S_OK);
  const auto list = com::ReadList<com::Variant>(hosted).value();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].vt, VT_DISPATCH);
  EXPECT_EQ(com::Query<ISimModule>(com::ToObject(list[0])), spy.Modules().back());
}

TEST_F(Modules, AResourceLibraryIsFreedWhenItIsReplacedAndWithItsModule) {
  Start(kAlone);
  EXPECT_TRUE(IsLoaded(L"en"));
  frame.SetLanguage(L"de");
  EXPECT_FALSE(IsLoaded(L"en"));
  EXPECT_TRUE(IsLoaded(L"de"));
  frame.SetStatus(sim::kDisconnected);
  EXPECT_FALSE(IsLoaded(L"de"));
}

// The bars let go of a module's commands before it is shut down: what they do meanwhile reaches it no more.
TEST_F(Modules, NothingOfTheBarsReachesOneAfterItsShutdown) {
  Start();
  frame.Command(WM_DISPLAYMODULE, L"Plot");
  const HWND bar = frame.Controls(progid::kMenuBar).at(0);
  std::vector<std::string> told;
  const auto hear = [&] { std::ranges::move(spy.TakeCalls(), std::back_inserter(told)); };
  sdk->journal.onCall = [&](const sim::Call&) {
    hear();
    if (std::ranges::count(told, "Shutdown") > 0) {
      SendMessageW(bar, WM_ENTERIDLE, 0, 0);
      SendMessageW(bar, WM_COMMAND, ID_MODULE_GRID, 0);
    }
    return S_OK;
  };
  sdk->Shutdown(*frame.module);
  sdk->journal.onCall = nullptr;
  hear();
  EXPECT_THAT(told, Contains("Shutdown"));
  EXPECT_THAT(told, Not(Contains(testing::HasSubstr("after Shutdown"))));
}

// The SDK may shut the frame down inside a module's first calls: the module then hears nothing more, its
// resources are not asked for, and it is shut down once.
TEST_F(Modules, OneShutDownWhileItStartsHearsNothingMore) {
  Start();
  spy.TakeCalls();
  std::vector<std::string> told;
  sdk->journal.onCall = [&](const sim::Call& call) {
    std::ranges::move(spy.TakeCalls(), std::back_inserter(told));
    if (call.operation == "Advise" && std::ranges::count(told, "Initialize Plot, 1, Answer=3") > 0) {
      sdk->journal.onCall = nullptr;
      sdk->Shutdown(*frame.module);
    }
    return S_OK;
  };
  frame.Command(WM_DISPLAYMODULE, L"Plot");
  sdk->journal.onCall = nullptr;
  test::Pump();
  std::ranges::move(spy.TakeCalls(), std::back_inserter(told));
  const auto shutDown = std::ranges::find(told, "Shutdown");
  ASSERT_NE(shutDown, told.end());
  EXPECT_THAT(std::vector(shutDown, told.end()), ElementsAre("Shutdown"));
  EXPECT_THAT(spy.Modules(), IsEmpty());
  EXPECT_THAT(sdk->journal.TakeViolations(), IsEmpty());
}

// Runs the action while a window of that class and text is being made.
class WhileCreating {
 public:
  WhileCreating(std::wstring className, std::wstring text, std::function<void()> action)
      : m_className(std::move(className)), m_text(std::move(text)), m_action(std::move(action)) {
    s_current = this;
    m_hook = SetWindowsHookExW(WH_CBT, OnEvent, nullptr, GetCurrentThreadId());
  }
  WhileCreating(const WhileCreating&) = delete;
  ~WhileCreating() {
    UnhookWindowsHookEx(m_hook);
    s_current = nullptr;
  }

 private:
  static LRESULT CALLBACK OnEvent(int code, WPARAM window, LPARAM details) {
    if (code == HCBT_CREATEWND && s_current && s_current->m_action) {
      const CREATESTRUCTW& created = *reinterpret_cast<CBT_CREATEWNDW*>(details)->lpcs;
      const bool named = !IS_INTRESOURCE(created.lpszClass) && created.lpszName;
      if (named && created.lpszClass == s_current->m_className && created.lpszName == s_current->m_text) {
        std::exchange(s_current->m_action, nullptr)();
      }
    }
    return CallNextHookEx(nullptr, code, window, details);
  }

  static inline WhileCreating* s_current = nullptr;
  std::wstring m_className;
  std::wstring m_text;
  std::function<void()> m_action;
  HHOOK m_hook = nullptr;
};

// The SDK may shut the frame down while a module is being made, before its first call: it then hears nothing
// but its Shutdown, before it is released.
TEST_F(Modules, OneWhoseFrameIsShutDownWhileItIsMadeHearsOnlyItsShutdown) {
  Start();
  spy.TakeCalls();
  {
    const WhileCreating creating(L"AtlAxWin", L"ZOLMARETSim.ExternModule",
                                 [&] { sdk->Shutdown(*frame.module); });
    frame.Command(WM_DISPLAYMODULE, L"Plot");
  }
  test::Pump();
  EXPECT_THAT(spy.TakeCalls(), ElementsAre("Shutdown"));
  EXPECT_THAT(spy.Modules(), IsEmpty());
  EXPECT_THAT(sdk->journal.TakeViolations(), IsEmpty());
}

TEST_F(Modules, OneOpenedDuringALockIsLocked) {
  Start();
  sdk->LockGUI(*frame.module, true);
  frame.Command(WM_DISPLAYMODULE, L"Plain");
  EXPECT_THAT(spy.TakeCalls(), Contains("LockGUI"));
}

// The SDK may shut the frame down inside any call with which a module ends its registrations, here at the
// loss of the connection: the module is told again from there, and ends the rest before the Shutdown returns.
TEST_F(Modules, AShutdownWhileOneEndsItsRegistrationsEndsTheRestBeforeItReturns) {
  Start(L"StartupMenuPath=Main/Setup/Plot");
  ASSERT_TRUE(Shows(progid::kSimExternModule));
  bool ending = false, shutDown = false;
  sdk->journal.onCall = [&](const sim::Call& call) {
    ending = ending || std::ranges::count(spy.TakeCalls(), "Shutdown") > 0;
    if (ending && call.operation == "Unadvise" && !std::exchange(shutDown, true)) frame.Close();
    return S_OK;
  };
  frame.SetStatus(sim::kDisconnected);
  sdk->journal.onCall = nullptr;
  EXPECT_TRUE(shutDown);
  EXPECT_THAT(sdk->journal.TakeViolations(), IsEmpty());
}

}  // namespace
}  // namespace frame_test
