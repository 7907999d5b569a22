// The toolbar control alone.
#include "interfaces/ProgIds.h"
#include "interfaces/Toolbar.h"
#include "platform/com/Bstr.h"
#include "platform/ui/Drawing.h"
#include "tests/bars/Bars.h"
#include "tests/common/DeviceTest.h"

namespace bars_test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

std::string Row(const std::string& type, const std::string& id, const std::string& action = "",
                const std::string& parameter = "", int image = 0) {
  return "<TOOLBARITEM_DEC TOOLBAR_ITEMTYPE='TOOLBAR_" + type + "' TOOLBAR_ID='" + id +
         "' TOOLBAR_ACTIONTYPE='" + action + "' TOOLBAR_ACTION='" + parameter + "' TOOLBAR_BITMAPINDEX='" +
         std::to_string(image) + "'/>";
}

// Refuses one button, as a toolbar that is short of memory does.
class Refusal : public ui::Window {
 public:
  int command = 0;

  ui::Result OnMessage(const ui::Message& message) override {
    const bool adds = message.id == TB_INSERTBUTTONW || message.id == TB_ADDBUTTONSW;
    return adds && reinterpret_cast<TBBUTTON*>(message.lParam)->idCommand == command ? ui::Result(FALSE)
                                                                                     : ui::kUnhandled;
  }
};

class Toolbar : public test::DeviceTest {
 protected:
  Toolbar() {
    files.Write("icons.bmp",
                test::ReadFile(test::SourcePath("examples/level-transmitter/images/toolbar.bmp")));
    Describe("<TOOLBAR TOOLBAR_IMAGELIST='icons.bmp'>" + Row("BUTTON", "Read", "FUNCTIONONLINE", "7", 2) +
                 Row("BUTTON", "Reset", "FUNCTION", "17", 7) + Row("SEPARATOR", "") +
                 Row("CHECK", "Cyclic", "FUNCTION", "8", 5) + Row("BUTTON", "Curve", "MODULE", "other", 8) +
                 Row("CHECK", "Log", "MODULE") + Row("BUTTON", "Box", "DIALOGBOX", "", -9) + "</TOOLBAR>",
             test::English("SDKSTDGUI", test::Labelled("Read", "Read all") + test::Labelled("tree", "Tree")));
    host.Create(top.Handle(), progid::kToolbar, {0, 0, 600, 30});
    control = host.Control<IToolbarControl>();
    EXPECT_EQ(LoadImages(), S_OK);
  }

  HRESULT LoadImages() {
    return control->LoadImageList(ThisProgram(), kModuleResources, 16, 16, 8, 0xFF00FF);
  }
  HRESULT Add(int command, const wchar_t* label = L"", int style = TBSTYLE_BUTTON) {
    return control->AddButton(1, command, com::Bstr(label), Top(), TBSTATE_ENABLED, style);
  }
  HRESULT LoadDevice() { return control->LoadDTMToolbar(model.Get(), Top()); }
  HRESULT LoadModule(FakeModule& target, bool leftMost = true, UINT id = kModuleResources) {
    return control->LoadModuleToolbar(id, ThisProgram(), Top(), target.Unknown(), leftMost);
  }
  long Top() const { return ui::ToLong(top.Handle()); }
  HWND Strip() const { return ToolbarIn(host.Handle()); }
  HIMAGELIST Images() const {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(Strip(), TB_GETIMAGELIST, 0, 0));
  }
  void Command(int command) const { SendMessageW(host.ControlWindow(), WM_COMMAND, command, 0); }

  test::TopWindow top;
  ax::HostWindow host;
  com::Ptr<IToolbarControl> control;
  com::Ptr<FakeModule> module = com::Make<FakeModule>();
};

TEST_F(Toolbar, TheContainersButtonsSendTheirStateAndAnswerForIt) {
  ASSERT_EQ(Add(500, L"", TBSTYLE_CHECK), S_OK);
  ClickButton(Strip(), 500);
  ASSERT_TRUE(test::PumpUntil([&] { return !top.received.empty(); }));
  EXPECT_THAT(TakeCommands(top), ElementsAre("500 5"));

  long answer = 7;
  EXPECT_EQ(control->IsButtonChecked(501, &answer), S_FALSE);
  EXPECT_EQ(control->EnableButton(501, TRUE), S_FALSE);
  EXPECT_EQ(answer, 7);
  EXPECT_EQ(control->IsButtonChecked(500, &answer), S_OK);
  EXPECT_EQ(answer, TRUE);
  EXPECT_EQ(control->CheckButton(500, 0x10000), S_OK);
  EXPECT_EQ(control->EnableButton(500, FALSE), S_OK);
  EXPECT_EQ(control->IsButtonEnabled(500, &answer), S_OK);
  EXPECT_EQ(answer, FALSE);
  EXPECT_EQ(Buttons(Strip()), "500:1!");
}

TEST_F(Toolbar, WithoutImagesThereAreNoButtonsAndTheSizeIsTheClients) {
  long width = 0, height = 0;
  Add(500);
  EXPECT_EQ(control->GetMaxSize(&width, &height), S_OK);
  EXPECT_THAT(width, testing::AllOf(testing::Gt(16), testing::Lt(32)));

  host.Create(top.Handle(), progid::kToolbar, {0, 0, 600, 30});
  control = host.Control<IToolbarControl>();
  EXPECT_EQ(control->LoadImageList(0, kModuleResources, 16, 16, 8, 0), S_FALSE);
  EXPECT_EQ(Add(500), S_FALSE);
  EXPECT_EQ(LoadDevice(), S_FALSE);
  EXPECT_EQ(control->GetMaxSize(&width, &height), S_OK);
  EXPECT_EQ(width, 600);
}

TEST_F(Toolbar, DeviceButtonsPostTheirFunctionOrTheirOwnId) {
  ASSERT_EQ(LoadDevice(), S_OK);
  EXPECT_EQ(Buttons(Strip()), "1424:5! 1425:10 | 1426:0+ 1427:0 1428:0+ 1429:0");
  for (int command = 1424; command <= 1430; ++command) Command(command);
  // The texts outlast the buttons, and the control.
  control->LoadDTMToolbar(nullptr, Top());
  EXPECT_EQ(Buttons(Strip()), "");
  control.Reset();
  host.Destroy();
  EXPECT_THAT(TakeCommands(top), ElementsAre("1228 7", "1228 17", "1228 8", "1225 Curve", "1225 Log"));
}

TEST_F(Toolbar, AButtonRunsItsOwnRowAfterOneThatWasRefused) {
  Refusal refusal;
  refusal.command = 1424;
  refusal.Subclass(Strip());
  LoadDevice();
  EXPECT_EQ(Buttons(Strip()), "1425:10 | 1426:0+ 1427:0 1428:0+ 1429:0");
  for (const int command : {1424, 1425, 1427}) Command(command);
  EXPECT_THAT(TakeCommands(top), ElementsAre("1228 17", "1225 Curve"));
}

TEST_F(Toolbar, FunctionButtonsFollowConnectionPermissionAndDisabledIds) {
  Add(500);
  control->SetDisabledFunctionIDs(com::Bstr(L"(8)"));
  LoadDevice();
  EXPECT_EQ(Buttons(Strip()), "500:1 1424:5! 1425:10 | 1426:0+! 1427:0 1428:0+ 1429:0");
  control->OnConnectionStatusChange(nullptr, 0);
  EXPECT_EQ(Buttons(Strip()), "500:1 1424:5 1425:10 | 1426:0+! 1427:0 1428:0+ 1429:0");
  control->SetDisabledFunctionIDs(com::Bstr(L"(7)"));
  EXPECT_EQ(Buttons(Strip()), "500:1 1424:5! 1425:10 | 1426:0+ 1427:0 1428:0+ 1429:0");
  control->SetDisabledFunctionIDs(nullptr);
  control->SetDTMWriteHandling(FALSE);
  EXPECT_EQ(Buttons(Strip()), "500:1 1424:5! 1425:10! | 1426:0+! 1427:0 1428:0+ 1429:0");
  control->SetDTMWriteHandling(TRUE);
  control->OnConnectionStatusChange(nullptr, 2);
  EXPECT_EQ(Buttons(Strip()), "500:1 1424:5! 1425:10 | 1426:0+ 1427:0 1428:0+ 1429:0");
}

TEST_F(Toolbar, LoadingAgainReplacesButtonsAndImagesAndKeepsWhatTheUserUnchecked) {
  Add(500);
  LoadDevice();
  Add(501);
  control->CheckButton(1426, FALSE);
  LoadDevice();
  LoadDevice();
  EXPECT_EQ(Buttons(Strip()), "500:1 1424:5! 1425:10 | 1426:0 1427:0 1428:0+ 1429:0 501:1");
  EXPECT_EQ(ImageList_GetImageCount(Images()), 3 + 8);

  std::filesystem::remove(files.Path() / "icons.bmp");
  LoadDevice();
  EXPECT_EQ(Buttons(Strip()), "500:1 1424:0! 1425:0 | 1426:0 1427:0 1428:0+ 1429:0 501:1");
}

TEST_F(Toolbar, TheStripFillsItsPaneAndCutsOffNoButton) {
  // The frame's pane holds the strip's edge and one row of buttons, and no more.
  constexpr int kPaneHeight = 24;
  LoadDevice();
  ui::Move(host.Handle(), {0, 0, 600, kPaneHeight});
  test::Pump();
  EXPECT_THAT(ui::RectInParent(Strip()), FieldsAre(0, 0, 600, kPaneHeight));
  RECT button{};
  SendMessageW(Strip(), TB_GETRECT, 1424, reinterpret_cast<LPARAM>(&button));
  MapWindowPoints(Strip(), host.ControlWindow(), reinterpret_cast<POINT*>(&button), 2);
  EXPECT_THAT(button, FieldsAre(0, Ge(0), Le(600), Le(kPaneHeight)));
}

TEST_F(Toolbar, TheBottomLeftColourOfAStripIsTransparent) {
  LoadModule(*module);
  LoadDevice();
  const ui::MemoryDc dc(CreateCompatibleDC(nullptr));
  const ui::Bitmap canvas(CreateCompatibleBitmap(ui::ClientDc(nullptr), 16, 16));
  const ui::Selection selection(dc.get(), canvas.get());
  for (const int image : {0, 3}) {
    PatBlt(dc.get(), 0, 0, 16, 16, BLACKNESS);
    ASSERT_TRUE(ImageList_Draw(Images(), image, dc.get(), 0, 0, ILD_TRANSPARENT));
    EXPECT_EQ(GetPixel(dc.get(), 0, 15), RGB(0, 0, 0)) << image;
    EXPECT_NE(GetPixel(dc.get(), 7, 7), RGB(0, 0, 0)) << image;
  }
}

TEST_F(Toolbar, TooltipsComeFromTheModelAndElseFromTheResources) {
  Add(500, L"tree");
  EXPECT_EQ(Tooltip(Strip(), 500), "");
  control->EnableTooltips(ThisProgram());
  EXPECT_EQ(Tooltip(Strip(), 500), "From the resources");
  control->SetGuiXmlModel(model.Get());
  control->SetGuiXmlModel(nullptr);
  EXPECT_EQ(Tooltip(Strip(), 500), "Tree");
  LoadDevice();
  EXPECT_EQ(Tooltip(Strip(), 1424), "Read all");
  control->DisableTooltips();
  EXPECT_EQ(Tooltip(Strip(), 1424), "");
}

TEST_F(Toolbar, AModuleRunsItsButtonsAndIsPolledForTheirStates) {
  ASSERT_EQ(LoadModule(*module, false), S_OK);
  EXPECT_EQ(Buttons(Strip()), "| 100:0 | 101:1");
  EXPECT_EQ(Tooltip(Strip(), 100), "Start the curve");
  Command(101);
  EXPECT_THAT(module->executed, ElementsAre(101));
  EXPECT_THAT(TakeCommands(top), IsEmpty());

  module->states[101] = {.checked = true, .enabled = false};
  EXPECT_TRUE(test::PumpUntil([&] { return Buttons(Strip()) == "| 100:0 | 101:1+!"; })) << Buttons(Strip());
}

TEST_F(Toolbar, TheNextModuleInheritsNeitherButtonsNorASecondTimer) {
  for (int time = 0; time < 3; ++time) LoadModule(*module);
  EXPECT_EQ(Buttons(Strip()), "100:0 | 101:1");
  int timers = 0;
  for (UINT_PTR id = 0; id < 100; ++id) timers += KillTimer(host.ControlWindow(), id);
  EXPECT_EQ(timers, 1);

  const auto next = com::Make<FakeModule>();
  EXPECT_EQ(LoadModule(*next, true, kModuleResources + 1), S_OK);
  EXPECT_EQ(Buttons(Strip()), "");
  EXPECT_EQ(control->LoadModuleToolbar(kModuleResources, ThisProgram(), Top(), nullptr, TRUE), S_FALSE);

  // The frame's way to put the toolbar back when the module has gone.
  LoadModule(*next);
  LoadImages();
  Add(500);
  Command(500);
  EXPECT_THAT(TakeCommands(top), ElementsAre("500 4"));
  EXPECT_THAT(next->executed, IsEmpty());
}

}  // namespace
}  // namespace bars_test
