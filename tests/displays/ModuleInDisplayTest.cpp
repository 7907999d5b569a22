// The module control between the real display dialog and the simulator's extern modules.
#include <windowsx.h>

#include "interfaces/DisplayDlg.h"
#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"
#include "tests/common/Desktop.h"
#include "tests/common/DeviceTest.h"
#include "tests/common/FakeContainer.h"
#include "tests/common/ModuleSpy.h"

namespace {

using com::Bstr;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Hosts the real display dialog in a top-level window, has it build a page from a short XML
// description, and watches the simulator's modules through a spy. Show does the whole start, after
// which the tests measure the module windows in the display's coordinates or compare the calls
// that the spy noted. One module has a layout of its own and a link, the other only the width and
// height from its description. The tests cover both a custom page that stacks its fields and a
// display that consists of a single module.
constexpr char kFullModule[] =
    "<MODULE_PARDIS MOD_ID='Chart' MOD_PROGID='ZOLMARETSim.ExternModule' MOD_INITSTRING='Link=Main/Setup'/>";
constexpr char kPlainModule[] =
    "<MODULE_PARDIS MOD_ID='Log' MOD_PROGID='ZOLMARETSim.PlainModule' WIDTH='320' HEIGHT='90'/>";

class ModuleInDisplay : public test::DeviceTest {
 protected:
  ~ModuleInDisplay() override {
    // A test may already have given the display away, so it can be empty here. It is disconnected
    // and released before its host goes, and after that no module may be left.
    if (display) display->Disconnect();
    display.Reset();
    host.Destroy();
    EXPECT_THAT(spy.Modules(), IsEmpty());
  }

  void Show(DisplayType type, const std::string& fields) {
    Describe(test::MainModule("<PARDIS_AREA><PARDIS_DEC PARDIS_ID='Page' xsi:type='vtl:other'>" + fields +
                              "</PARDIS_DEC></PARDIS_AREA>"));
    host.Create(top.Handle(), progid::kDisplayDialog, {0, 0, 600, 500});
    display = host.Control<IDisplayDlgControl>();
    // Status, function and container are handed over before Initialize, so they are in place when
    // the modules start: the first test finds the bus name and the function 3 in the calls of the
    // start.
    display->OnConnectionStatusChange(Bstr(L"Bus"), sim::kConnected);
    display->SetFunctionID(3);
    display->SetGenericDtmGuiPtr(frame->Unknown());
    display->Initialize(Bstr(L"Main"), Bstr(L"Menu"), Bstr(L"Page"), model.Get(), sdk->Unknown(),
                        sdk->DDProcessing().Get(), sdk->Item(L"Menu", sim::kOnline).Get(),
                        ui::ToLong(top.Handle()), 0, sim::kOnline, type);
    display->DisplayActivation(1);
    display->Display();
    // Handles the messages that are waiting, so that a test does not measure a display that is
    // still being arranged.
    test::Pump();
  }

  HWND ModuleWindow(size_t index) {
    HWND window = nullptr;
    // GetWindow leaves the handle null if it fails; at() throws if there is no module with that
    // index.
    com::Query<IOleWindow>(spy.Modules().at(index))->GetWindow(&window);
    return window;
  }

  // In the display's coordinates.
  RECT ModuleRect(size_t index) {
    RECT rect = ui::ScreenRect(ModuleWindow(index));
    MapWindowRect(HWND_DESKTOP, host.Handle(), &rect);
    return rect;
  }

  test::ModuleSpy spy;
  test::TopWindow top;
  const com::Ptr<test::FakeContainer> frame = com::Make<test::FakeContainer>();
  ax::HostWindow host;
  com::Ptr<IDisplayDlgControl> display;
};

TEST_F(ModuleInDisplay, HearsWhatTheDisplayIsToldAndItsLinkReachesTheFrame) {
  Show(DISPLAY_CUSTOM, kFullModule);
  // Only the presence of these calls is checked, not their order, because the module notes others
  // as well. The end of the test, in contrast, demands an exact sequence.
  EXPECT_THAT(spy.TakeCalls(), IsSupersetOf({"OnConnectionStatusChange Bus, 0", "SetLanguage en",
                                             "Initialize Chart, 3, Link=Main/Setup"}));
  model->SetLanguage(Bstr(L"de"));
  display->OnLanguageIDChange(model.Get());
  display->LockGUI();
  EXPECT_THAT(spy.TakeCalls(), IsSupersetOf({"SetLanguage de", "LockGUI"}));

  // Aims 20 pixels in from the right edge of the module, so the click follows its width.
  test::Click(ModuleWindow(0), {ui::Width(ModuleRect(0)) - 20, 18});
  // Waits for the frame to be told, since the navigation need not have happened when Click
  // returns. The target is the path in the module's init string.
  EXPECT_TRUE(test::PumpUntil([&] { return !frame->calls.empty(); }));
  EXPECT_THAT(frame->calls, ElementsAre("Navigate Main/Setup"));

  // The exchange leaves the member empty, so the destructor does not disconnect a second time.
  std::exchange(display, {})->Disconnect();
  EXPECT_THAT(spy.TakeCalls(),
              ElementsAre("ReleaseLayoutCB", "ReleaseNavigateCB", "QueryModuleState", "Shutdown"));
}

// The SDK may shut the product down inside any call with which a module ends its registrations, and the
// display is disconnected again from there: the module is told once more, and ends the rest before it
// returns.
TEST_F(ModuleInDisplay, AShutdownWhileTheModuleEndsItsRegistrationsEndsTheRestFromThere) {
  // Makes a fresh start for each round: the old display and its host must be gone before Show
  // creates new ones.
  const auto open = [&] {
    display.Reset();
    host.Destroy();
    Show(DISPLAY_CUSTOM, kPlainModule);
  };
  EXPECT_GT(ShutDownInsideEachUnadvise(open, [&] { display->Disconnect(); }), 5);
}

TEST_F(ModuleInDisplay, AModuleThatGrowsMovesTheFieldBelowIt) {
  Show(DISPLAY_CUSTOM, std::string(kFullModule) + kPlainModule);
  EXPECT_EQ(ui::Height(ModuleRect(0)), 160);
  EXPECT_EQ(ui::Height(ModuleRect(1)), 90);
  // The height from the description is met exactly, but the width only as a minimum.
  EXPECT_GE(ui::Width(ModuleRect(1)), 320);
  EXPECT_EQ(ModuleRect(1).top, ModuleRect(0).bottom);

  // The arguments are the label, value and unit widths and the height. The first module grows from
  // 160 to 220, so the field below it has to move down by 60 and still touch it.
  spy.Modules().at(0)->Resize(150, 300, 0, 220);
  EXPECT_EQ(ui::Height(ModuleRect(0)), 220);
  // The two columns and the 26 that the control adds, giving 476.
  EXPECT_EQ(ui::Width(ModuleRect(0)), 150 + 300 + 26);
  EXPECT_EQ(ModuleRect(1).top, ModuleRect(0).bottom);
}

TEST_F(ModuleInDisplay, FillsASingleModuleDisplayOfAnySize) {
  Show(DISPLAY_SINGLE_MODULE, kPlainModule);
  // The last size is smaller than the 320 by 90 of the description, which therefore sets no
  // minimum in this kind of display.
  for (const RECT& size : {RECT{0, 0, 600, 500}, RECT{0, 0, 760, 560}, RECT{0, 0, 240, 70}}) {
    ui::Move(host.Handle(), size);
    test::Pump();
    const RECT rect = ModuleRect(0);
    EXPECT_THAT((std::array{rect.left, rect.top, rect.right, rect.bottom}),
                ElementsAre(0, 0, size.right, size.bottom));
  }
}

TEST_F(ModuleInDisplay, AModuleWithALayoutOfItsOwnKeepsItInASingleModuleDisplay) {
  Show(DISPLAY_SINGLE_MODULE, kFullModule);
  spy.Modules().at(0)->Resize(150, 300, 0, 220);
  const RECT rect = ModuleRect(0);
  // The module keeps 476 by 220, its own layout, although the host measures 600 by 500.
  EXPECT_THAT((std::array{rect.left, rect.top, rect.right, rect.bottom}), ElementsAre(0, 0, 476, 220));
}

}  // namespace
