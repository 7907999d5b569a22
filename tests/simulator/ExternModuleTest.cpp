/*
 * Runs the simulator's modules inside a host window, as a container would, and checks what they
 * are told, which resources they offer and how their views paint and navigate. Every test brackets
 * its work with Start and Stop. The spy records the calls, so a test can still read them when the
 * module is gone.
 */
#include "interfaces/ExternModule.h"
#include "platform/com/Bstr.h"
#include "platform/ui/Handles.h"
#include "tests/common/Desktop.h"
#include "tests/common/DeviceTest.h"
#include "tests/common/FakeContainer.h"
#include "tests/common/ModuleSpy.h"

namespace {

using com::Bstr;
using testing::ElementsAre;
using testing::IsEmpty;

class ExternModuleTest : public test::DeviceTest {
 protected:
  // Connection status and language are told before Initialize, and the first test checks that the
  // module hears them in this order.
  void Start(const wchar_t* progId, const wchar_t* initString) {
    m_host.Create(m_top.Handle(), progId, {0, 0, 400, 240});
    const auto module = m_host.Control<ISDKModule>();
    module->OnConnectionStatusChange(Bstr(L"Bus"), sim::kConnected);
    module->SetLanguage(Bstr(L"en"));
    module->Initialize(Bstr(L"Chart"), 2, Bstr(initString), sdk->Unknown());
  }

  // Shutdown needs the living control, so it comes before the host lets go of it.
  void Stop() {
    m_host.Control<ISDKModule>()->Shutdown();
    m_host.Destroy();
  }

  // Members are destroyed in reverse, so the host goes before its parent window, and the spy goes
  // last.
  test::ModuleSpy m_spy;
  test::TopWindow m_top;
  ax::HostWindow m_host;
};

TEST_F(ExternModuleTest, TheProbeHearsWhatAModuleIsToldAlsoAfterItsEnd) {
  Start(progid::kSimPlainModule, L"Answer=2");
  EXPECT_FALSE(m_host.Control<ISDKModuleGui>());
  EXPECT_EQ(m_spy.Modules().size(), 1U);
  long answer = 0;
  m_host.Control<ISDKModule>()->QueryModules(7, &answer);
  // The 2 comes from the init string "Answer=2", which shows that the text reached the module.
  EXPECT_EQ(answer, 2);
  Stop();
  EXPECT_THAT(m_spy.TakeCalls(), ElementsAre("OnConnectionStatusChange Bus, 0", "SetLanguage en",
                                             "Initialize Chart, 2, Answer=2", "QueryModules 7", "Shutdown"));
  EXPECT_THAT(m_spy.Modules(), IsEmpty());
}

TEST_F(ExternModuleTest, EachLanguageHasALibraryWithMenuAcceleratorsToolbarAndStrings) {
  Start(progid::kSimExternModule, L"");
  // There is no French text, so "fr" is expected to give the English one.
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {{L"en", L"Start recording"},
                                                             {L"de", L"Aufzeichnung starten"},
                                                             {L"ru", L"Начать запись"},
                                                             {L"fr", L"Start recording"}};
  for (const auto& [language, tooltip] : cases) {
    Bstr path;
    m_host.Control<ISDKDisplayService>()->GetResourceLibrary(Bstr(language), path.Put());
    const ui::Library library(LoadLibraryW(path));
    ASSERT_TRUE(library);
    const wchar_t* id = MAKEINTRESOURCEW(IDR_MODULE);
    EXPECT_EQ(ui::ResourceString(library.get(), ID_MODULE_START), tooltip);
    // Positions count from 0 and include separators, so 3 is the fourth entry.
    EXPECT_EQ(GetMenuItemID(GetSubMenu(ui::Menu(LoadMenuW(library.get(), id)).get(), 0), 3), ID_MODULE_GRID);
    EXPECT_TRUE(LoadAcceleratorsW(library.get(), id));
    EXPECT_TRUE(FindResourceW(library.get(), id, RT_BITMAP));
    const HRSRC toolbar = FindResourceW(library.get(), id, MAKEINTRESOURCEW(241));
    ASSERT_TRUE(toolbar);
    const auto* words = static_cast<const WORD*>(LoadResource(library.get(), toolbar));
    // The words are a version, the button width and height, the number of items, and then the four
    // items, where 0 is a separator.
    EXPECT_THAT(std::vector(words, words + SizeofResource(library.get(), toolbar) / sizeof(WORD)),
                ElementsAre(1, 16, 16, 4, ID_MODULE_START, ID_MODULE_STOP, 0, ID_MODULE_GRID));
  }
  Stop();
}

TEST_F(ExternModuleTest, EveryViewPaintsWhateverTheDeviceSendsAndItsLinkNavigates) {
  const auto container = com::Make<test::FakeContainer>();
  // Besides an ordinary value these are zero, a huge negative number and one that compares unequal
  // even to itself, which could upset the scaling of a curve.
  for (const double number : {4.2, 0.0, -1e308, std::numeric_limits<double>::quiet_NaN()}) {
    // Set before the module starts, so its first painting already meets the value.
    sdk->Set(sim::kAnyItem, number);
    for (const std::wstring view : {L"Trend", L"EchoCurve", L"EventLog"}) {
      Start(progid::kSimExternModule, (L"Link=Main/Setup|View=" + view).c_str());
      m_host.Control<ISTDGUIModuleNavigate>()->SetNavigateCB(container.Get());
      // Paints at once instead of waiting for a message loop, which this test does not run.
      UpdateWindow(m_host.ControlWindow());
      SendMessageW(m_host.ControlWindow(), WM_LBUTTONUP, 0, MAKELPARAM(20, 18));
      SendMessageW(m_host.ControlWindow(), WM_LBUTTONUP, 0, MAKELPARAM(380, 18));
      // Two clicks near opposite edges must give a single navigation, so one of them has to miss
      // the link. The exchange empties the list for the next view.
      EXPECT_THAT(std::exchange(container->calls, {}), ElementsAre("Navigate Main/Setup"));
      Stop();
    }
  }
}

}  // namespace
