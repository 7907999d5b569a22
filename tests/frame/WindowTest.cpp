// The splash, the panes, the keyboard, and the commands that leave the frame.
#include <olectl.h>

#include <filesystem>
#include <set>

#include "platform/text/Encoding.h"
#include "platform/ui/Drawing.h"
#include "tests/common/Heap.h"
#include "tests/frame/FrameTest.h"

namespace frame_test {
namespace {

using Panes = FrameTest;
using Keys = FrameTest;
using Commands = FrameTest;

constexpr int kSplashImage = 6011;
constexpr int kCloseButton = 1223;

int WidthOf(HWND window) { return ui::Width(ui::ScreenRect(window)); }

// A batch file that, run by the shell, writes `name` into `folder`.
std::string Marker(const std::filesystem::path& folder, const char* name) {
  return "@echo opened>\"" + (folder / name).string() + "\"\r\n";
}

// The device's help file has run, and no other has, given time to.
void ExpectOnlyTheDevicesHelpRan(const std::filesystem::path& folder) {
  EXPECT_TRUE(test::PumpUntil([&] { return exists(folder / "inside.txt"); }, 30000));
  Sleep(1000);  // time for one started first to have written too
  EXPECT_FALSE(exists(folder / "elsewhere.txt"));
}

TEST_F(Panes, TheSplashShowsTheDevicesPictureUntilTheStart) {
  UseExample();
  frame.Initialize();
  const RECT image = ui::RectInParent(GetDlgItem(frame.Window(), kSplashImage));
  EXPECT_EQ(image.left, 300);
  EXPECT_EQ(image.right, 700);
  EXPECT_EQ(WidthOf(frame.NavigationBar()), 0);
  frame.WaitForStart();
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(frame.Window(), kSplashImage + 1)));
  EXPECT_GT(WidthOf(frame.NavigationBar()), 700);
}

// A container whose background is its own.
class ColouredSite : public com::Object<IOleClientSite, IDispatch> {
 public:
  explicit ColouredSite(OLE_COLOR colour) : m_colour(colour) {}

  STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  STDMETHODIMP GetContainer(IOleContainer**) override { return E_NOINTERFACE; }
  STDMETHODIMP ShowObject() override { return S_OK; }
  STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
  STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

  STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                      UINT*) override {
    if (id != DISPID_AMBIENT_BACKCOLOR) return DISP_E_MEMBERNOTFOUND;
    com::Put(result, com::Variant(static_cast<long>(m_colour)));
    return S_OK;
  }

 private:
  OLE_COLOR m_colour;
};

TEST_F(Panes, TheWindowAndItsStaticsTakeTheBackgroundOfTheContainer) {
  UseExample();
  frame.Initialize();
  const auto object = com::Query<IOleObject>(frame.module);
  com::Ptr<IOleClientSite> site;
  object->GetClientSite(site.Put());
  const HWND splashText = GetDlgItem(frame.Window(), kSplashImage + 1);
  for (const auto& [ambient, colour] :
       {std::pair<OLE_COLOR, COLORREF>(RGB(200, 220, 250), RGB(200, 220, 250)),
        {0x80000000 | COLOR_WINDOW, GetSysColor(COLOR_WINDOW)}}) {
    object->SetClientSite(com::Make<ColouredSite>(ambient).Get());
    com::Query<IOleControl>(frame.module)->OnAmbientPropertyChange(DISPID_AMBIENT_BACKCOLOR);
    object->SetClientSite(site.Get());

    const ui::ClientDc dc(frame.Window());
    for (const UINT message : {WM_CTLCOLORDLG, WM_CTLCOLORSTATIC}) {
      SetBkColor(dc, RGB(1, 2, 3));
      const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(frame.Window(), message,
                                                               reinterpret_cast<WPARAM>(static_cast<HDC>(dc)),
                                                               reinterpret_cast<LPARAM>(splashText)));
      LOGBRUSH drawn{};
      ASSERT_TRUE(GetObjectW(brush, sizeof(drawn), &drawn));
      EXPECT_EQ(drawn.lbColor, colour);
      EXPECT_EQ(GetBkColor(dc), colour);
    }
    RedrawWindow(frame.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(GetPixel(dc, 1, 1), colour);
  }
  frame.WaitForStart();
}

// What the window shows now, pixel by pixel.
std::vector<DWORD> Pixels(HWND window) {
  const RECT client = ui::ClientRect(window);
  const ui::ClientDc shown(window);
  const ui::MemoryDc dc(CreateCompatibleDC(shown));
  const ui::Bitmap copy(CreateCompatibleBitmap(shown, client.right, client.bottom));
  {
    const ui::Selection selection(dc.get(), copy.get());
    BitBlt(dc.get(), 0, 0, client.right, client.bottom, shown, 0, 0, SRCCOPY);
  }
  BITMAPINFO format = {.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                     .biWidth = client.right,
                                     .biHeight = -client.bottom,
                                     .biPlanes = 1,
                                     .biBitCount = 32,
                                     .biCompression = BI_RGB}};
  std::vector<DWORD> pixels(static_cast<size_t>(client.right) * client.bottom);
  GetDIBits(dc.get(), copy.get(), 0, client.bottom, pixels.data(), &format, DIB_RGB_COLORS);
  return pixels;
}

TEST_F(Panes, AMenuBarThatComesLaterMovesThePanesDownWithAllTheirPixels) {
  // The device has no rows for the bar, which is empty and has no height until a module brings its menu.
  Start();
  const HWND header = frame.Controls(progid::kHeader).at(0);
  const long top = ui::ScreenRect(header).top;
  frame.Command(WM_DISPLAYMODULE, L"Plot");
  ASSERT_TRUE(test::PumpUntil([&] { return ui::ScreenRect(header).top > top; }));
  test::Pump();
  const std::vector<DWORD> shown = Pixels(header);
  RedrawWindow(header, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  EXPECT_TRUE(shown == Pixels(header)) << "parts of the header show what stood there before";
}

TEST_F(Panes, TheMenuBarGivesItsRoomBackWhenTheModuleThatFilledItIsLeft) {
  Start();  // the device has no rows for the bar
  const HWND header = frame.Controls(progid::kHeader).at(0);
  const long top = ui::ScreenRect(header).top;
  for (const char* item : {"About", "Setup"}) {
    frame.Command(WM_DISPLAYMODULE, L"Plot");
    ASSERT_TRUE(test::PumpUntil([&] { return ui::ScreenRect(header).top > top; }));
    frame.Command(WM_MENUHEIGHTCHANGED, LPARAM{0});  // a notice says nothing of the items
    EXPECT_GT(ui::ScreenRect(header).top, top);
    frame.Select(item);
    test::Pump();
    EXPECT_EQ(ui::ScreenRect(header).top, top) << "an empty band is left above the toolbar";
  }
}

TEST_F(Panes, ALostConnectionLeavesNoValueOnTheScreen) {
  Start();
  test::Pump();
  frame.SetStatus(sim::kDisconnected);
  test::Pump();
  const std::vector<DWORD> shown = Pixels(GetParent(frame.Window()));
  EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), 1u) << "the container shows what the frame showed";
}

TEST_F(Panes, TheTreeTakesAFifthUntilTheUserMovesTheBar) {
  Start();
  const HWND tree = frame.Controls(progid::kNavigation).at(0);
  const HWND splitter = test::Descendants(frame.Window(), L"Splitter").at(0);
  ui::Move(frame.host.Handle(), {0, 0, 800, 600});
  EXPECT_EQ(WidthOf(tree), 160);

  SendMessageW(splitter, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(161, 50));
  SendMessageW(splitter, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(301, 50));
  SendMessageW(splitter, WM_LBUTTONUP, 0, MAKELPARAM(301, 50));
  ui::Move(frame.host.Handle(), {0, 0, 1000, 700});
  frame.Command(command::kToggleTree, LPARAM{0});
  EXPECT_GT(WidthOf(frame.Display()), 980);
  frame.Command(command::kToggleTree, 1);
  EXPECT_EQ(WidthOf(tree), 300);
}

TEST_F(Panes, FeaturesChooseWhatIsShownAtFirst) {
  std::filesystem::copy_file(test::SourcePath("examples/level-transmitter/images/vendor-logo.png"),
                             files.Path() / "logo.png");
  DescribeDevice({{"InitialShowTreeview", "Disabled"},
                  {"InitialShowHeaderview", "Disabled"},
                  {"HorizontalNavigationNaviBarShow", "Disabled"},
                  {"HorizontalNavigationLogoLeftPath", "logo.png"}});
  frame.Start(L"EnableMenuBar=disabled");
  // The logo needs the directory alone.
  EXPECT_THAT(sdk->journal.TakeCalls({"Environment", "Directory", "Language"}),
              ElementsAre("GetEnvironment", "GetDirectory", "GetEnvironment", "GetDirectory", "GetLanguage",
                          "GetEnvironment", "GetDirectory"));
  EXPECT_FALSE(IsWindowVisible(frame.Tree()));
  EXPECT_THAT(frame.Controls(progid::kMenuBar), IsEmpty());
  EXPECT_LT(ui::ScreenRect(frame.Display()).top - ui::ScreenRect(frame.Window()).top, 30);
  EXPECT_EQ(ui::ClientRect(frame.NavigationBar()).bottom, 56);
  EXPECT_EQ(ui::RectInParent(GetDlgItem(frame.NavigationBar(), 6001)).left, 150);
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(frame.NavigationBar(), kCloseButton)));
}

TEST_F(Keys, TabGoesFromTheTreeThroughTheFieldsAndOut) {
  Start(L"StartupMenuPath=Main/Setup/Output");
  const std::vector<HWND> inputs = Inputs();
  ASSERT_EQ(inputs.size(), 2u);
  EXPECT_EQ(GetFocus(), frame.Tree());
  for (const HWND expected : inputs) {
    test::PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), expected);
  }
  MSG tab{.hwnd = GetFocus(), .message = WM_KEYDOWN, .wParam = VK_TAB};
  EXPECT_FALSE(frame.host.PreTranslateMessage(tab));
  SetFocus(frame.top.Handle());
  SetFocus(frame.host.Handle());
  EXPECT_EQ(GetFocus(), frame.Tree());

  SetFocus(inputs[1]);
  for (const HWND expected : {inputs[0], frame.Tree()}) {
    test::PressKey(VK_TAB, VK_SHIFT);
    EXPECT_EQ(GetFocus(), expected);
  }
}

TEST_F(Keys, TheFocusComesBackToTheLastFieldWhileThatIsShown) {
  Start();
  const HWND input = Inputs().at(0);
  SendMessageW(frame.Window(), WM_KX_SAVELASTACTIVEWND, 0, reinterpret_cast<LPARAM>(input));
  for (const HWND expected : {input, frame.Tree()}) {
    SetFocus(frame.top.Handle());
    SetFocus(frame.host.Handle());
    EXPECT_EQ(GetFocus(), expected);
    frame.Select("About");
  }
}

TEST_F(Keys, ArrowsAndTheKeypadWorkTheTree) {
  Start();
  for (const WORD key : {VK_DOWN, VK_RIGHT, VK_DOWN, VK_ADD, VK_DOWN, VK_DOWN}) test::PressKey(key);
  EXPECT_EQ(frame.DisplayLabel(), "LimitPage");
  for (const WORD key : {VK_LEFT, VK_SUBTRACT}) test::PressKey(key);
  EXPECT_THAT(frame.Rows(), ElementsAre("Basic", "Setup", "Output", "Plot", "About"));
  EXPECT_EQ(frame.DisplayLabel(), "OutputPage");
}

TEST_F(Keys, AnArrowOnTheBackgroundOfADisplayOrInAHiddenTreeComesToAnEnd) {
  Start();
  frame.Select("About");
  SetFocus(frame.Display());
  for (const int key : {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT}) test::PressKey(key);
  // A field's own dialog that holds no window yet may have the focus too.
  ui::Window empty;
  empty.Create({.className = WC_DIALOG, .parent = frame.Display(), .exStyle = WS_EX_CONTROLPARENT});
  SetFocus(empty.Handle());
  for (const int key : {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT}) test::PressKey(key);
  SetFocus(frame.Tree());
  frame.Command(command::kToggleTree, LPARAM{0});
  for (const int key : {VK_UP, VK_DOWN}) test::PressKey(key);
  EXPECT_THAT(sdk->TakeWrites(), IsEmpty());
}

TEST_F(Keys, AFieldLosesTheFocusWithItsDisplayAlsoWhileTheTreeIsOff) {
  Start();
  frame.Command(command::kToggleTree, LPARAM{0});
  SetFocus(Inputs().at(0));
  test::Type(L"7");
  frame.Select("About");
  test::PressKey(VK_RETURN);
  EXPECT_THAT(sdk->TakeWrites(), IsEmpty());
  test::PressKey(VK_TAB);
  EXPECT_TRUE(ui::Contains(frame.Display(), GetFocus()));
}

TEST_F(Keys, TheFrameMayBeClosedWhileAKeyMovesTheSelection) {
  Start();
  const HWND tree = frame.Tree();
  SetFocus(tree);
  Inside("EnterMenu About", [&] { frame.Close(); });
  test::PressKey(VK_END);
  EXPECT_FALSE(IsWindow(tree));
  EXPECT_TRUE(test::HeapsAreSound());
}

TEST_F(Keys, TheFrameMayBeClosedWhileAClickOnATabTakesTheFocus) {
  Start();
  const HWND tabs = GetParent(frame.Tree());
  RECT tab{};
  TabCtrl_GetItemRect(tabs, 1, &tab);
  SetFocus(Inputs().at(0));
  sdk->journal.onCall = [&](const sim::Call& call) {
    if (call.operation == "EndItem") frame.Close();
    return S_OK;
  };
  test::Click(tabs, {tab.left + 8, tab.top + 8});
  EXPECT_TRUE(test::PumpUntil([&] { return !IsWindow(tabs); }));
  EXPECT_TRUE(test::HeapsAreSound());
}

TEST_F(Commands, AClickedFieldActivatesTheMdiChildAroundTheFrame) {
  struct Client : ui::Window {
    HWND activated = nullptr;
    ui::Result OnMessage(const ui::Message& message) override {
      if (message.id == WM_MDIACTIVATE) activated = reinterpret_cast<HWND>(message.wParam);
      return ui::kUnhandled;
    }
  } client;
  ui::Window child;
  client.Create({.className = L"Static", .parent = frame.top.Handle()});
  child.Create({.className = L"Static", .parent = client.Handle()});
  SetWindowLongW(child.Handle(), GWL_EXSTYLE, WS_EX_MDICHILD);
  SetParent(frame.host.Handle(), child.Handle());
  SendMessageW(frame.Window(), WM_KX_ACTIVATE_MDICHILD, 0, 0);
  EXPECT_EQ(client.activated, child.Handle());
}

TEST_F(Commands, FunctionsAndCloseGoToTheSdk) {
  Start();
  frame.Command(WM_CALLFUNCTION, L"101");
  frame.Command(WM_CALLFUNCTION, L"");
  frame.Command(command::kMenuAction, L"102");
  SendMessageW(frame.NavigationBar(), WM_COMMAND, kCloseButton, 0);
  EXPECT_THAT(sdk->journal.TakeCalls(), ElementsAre("CallFunction 101", "RequestClose Gui"));
}

// The SDK may run a dialog inside a write or a function and let the user go on meanwhile: a function chosen
// then, and a write confirmed then, each wait until the call has returned.
TEST_F(Commands, AFunctionAndAWriteThatComeInsideTheOtherWaitUntilItHasReturned) {
  Start();
  frame.Select("About");
  SetFocus(Inputs().at(0));
  test::Type(L"x");
  Inside("ProcessItem About/Tag BSTR x", [&] { frame.Command(WM_CALLFUNCTION, L"101"); });
  test::PressKey(VK_RETURN);
  EXPECT_TRUE(test::PumpUntil([&] { return sdk->journal.Calls().back().operation == "CallFunction"; }));
  test::Type(L"y");
  Inside("CallFunction 102", [&] { test::PressKey(VK_RETURN); });
  frame.Command(WM_CALLFUNCTION, L"102");
  EXPECT_TRUE(test::PumpUntil([&] { return sdk->journal.Calls().back().operation == "ProcessItem"; }));
  EXPECT_THAT(sdk->journal.TakeCalls({"ProcessItem", "CallFunction"}),
              ElementsAre("ProcessItem About/Tag BSTR x", "CallFunction 101", "CallFunction 102",
                          "ProcessItem About/Tag BSTR y"));
}

// The help application is the command interpreter, which writes what it was given into a file.
TEST_F(Commands, HelpStartsTheApplicationWithTheExpandedParameter) {
  for (const char* file : {"help_en.txt", "help_de.txt"}) files.Write(file, "");
  SetEnvironmentVariableW(L"HELP_OUT", files.Path().c_str());
  Start(
      L"HelpDtmApplication=cmd.exe|HelpDtmParameter=/c echo "
      L"[HELPFILEPATHNAME]>>\"[ENV:HELP_OUT]\\dtm_[LANGID]\"|"
      L"HelpUiApplication=cmd.exe|HelpUiParameter=/c echo ui>>\"[ENV:HELP_OUT]\\ui_[LANGID]\"");
  auto awaitText = [&](const char* name, const std::string& text) {
    const auto file = files.Path() / name;
    auto written = [&] { return exists(file) && test::ReadFile(file).find(text) != std::string::npos; };
    EXPECT_TRUE(test::PumpUntil(written, 30000)) << name;
  };

  sdk->helpAllowed = false;
  frame.Command(command::kDeviceHelp);
  sdk->helpAllowed = true;
  frame.Command(command::kUiHelp);
  awaitText("ui_en", "ui");
  frame.SetLanguage(L"de");
  frame.Command(command::kDeviceHelp);
  awaitText("dtm_de", (files.Path() / "help_de.txt").string());
  EXPECT_FALSE(exists(files.Path() / "dtm_en"));
}

// A device that lies further down than the fixture's files, so that what lies around it is the test's too.
class HelpCommands : public FrameTest {
 protected:
  // Moves the described device there.
  void MoveDevice(const std::filesystem::path& directory) {
    create_directories(directory);
    for (const char* name : {"any.xsd", "vortil.xml", "vortilloc.xml"}) {
      copy_file(files.Path() / name, directory / name);
    }
    sdk->directory = directory.native();
    model.Reset();
  }

  // A batch file that notes its arguments in "args.txt" of the fixture's files.
  std::string Recorder() const {
    return "@echo [%~1][%2]>\"" + (files.Path() / "args.txt").string() + "\"\r\n";
  }

  // Waits for the recorder's note.
  std::string Arguments() const {
    const auto note = files.Path() / "args.txt";
    EXPECT_TRUE(test::PumpUntil([&] { return exists(note) && !test::ReadFile(note).empty(); }, 30000));
    return exists(note) ? test::ReadFile(note) : "";
  }
};

// Without a parameter of the SDK the help file is one argument of the application, blanks and all.
TEST_F(HelpCommands, TheApplicationGetsTheHelpFileAsOneArgument) {
  const std::filesystem::path device = files.Path() / "Program Files" / "Device";
  files.Write("Program Files/Device/manual.pdf", "%");
  files.Write("record.bat", Recorder());
  Describe(test::MainModule(""), "<LANG ID='en'><HELPFILE FREF='manual.pdf' ANCHORS='NO'/></LANG>");
  MoveDevice(device);
  Start(L"HelpDtmApplication=" + (files.Path() / "record.bat").native());
  frame.Command(command::kDeviceHelp);
  EXPECT_EQ(Arguments(), "[" + (device / "manual.pdf").string() + "][]\r\n");
}

// Each reference names the device's own help.bat when it is read alone; joined to the directory, it names
// the one that lies where the join leads.
class RootedHelpFiles : public HelpCommands, public testing::WithParamInterface<const char*> {};

TEST_P(RootedHelpFiles, AreNotOpened) {
  const std::filesystem::path device = files.Path() / "t" / "dev";
  const std::string own = device.string().substr(3);
  files.Write("t/dev/help.bat", Marker(files.Path(), "inside.txt"));
  files.Write("t/" + own + "/help.bat", Marker(files.Path(), "elsewhere.txt"));
  std::string reference = GetParam();
  reference.replace(reference.find('@'), 1, own);
  if (reference.starts_with("C:")) reference.replace(0, 2, device.string().substr(0, 2));
  const test::CurrentDirectory onTheDrive(files.Path());
  Describe(test::MainModule(""),
           "<LANG ID='en'><HELPFILE FREF='" + reference + "'/><UIHELPFILE FREF='help.bat'/></LANG>");
  MoveDevice(device);
  Start();

  frame.Command(command::kDeviceHelp);
  frame.Command(command::kUiHelp);
  ExpectOnlyTheDevicesHelpRan(files.Path());
}

// A directory that the SDK names relative to the current one is the same directory when the current one has
// moved on, as a file dialog may move it, by the time the user asks for help.
TEST_F(HelpCommands, ARelativeDirectoryStaysWhereItWasWhenTheCurrentOneMoves) {
  files.Write("here/dev/help.bat", Marker(files.Path(), "inside.txt"));
  files.Write("there/dev/help.bat", Marker(files.Path(), "elsewhere.txt"));
  Describe(test::MainModule(""), "<LANG ID='en'><UIHELPFILE FREF='help.bat'/></LANG>");
  MoveDevice(files.Path() / "here" / "dev");
  sdk->directory = L"dev";
  {
    const test::CurrentDirectory here(files.Path() / "here");
    Start();
  }
  const test::CurrentDirectory there(files.Path() / "there");
  frame.Command(command::kUiHelp);
  ExpectOnlyTheDevicesHelpRan(files.Path());
}

INSTANTIATE_TEST_SUITE_P(Commands, RootedHelpFiles,
                         testing::Values(R"(\..\@\help.bat)", R"(C:\..\..\@\help.bat)"));

// Told to open a batch file, the shell runs it.
TEST_F(Commands, HelpOpensOnlyAFileOfTheDevice) {
  const test::TempDirectory elsewhere;
  elsewhere.Write("help.bat", Marker(files.Path(), "elsewhere.txt"));
  files.Write("help.bat", Marker(files.Path(), "inside.txt"));
  const std::string outside = "..\\" + elsewhere.Path().filename().string() + "\\help.bat";
  Describe(test::MainModule(""),
           "<LANG ID='en'><HELPFILE FREF='" + outside + "'/><UIHELPFILE FREF='help.bat'/></LANG>");
  model.Reset();
  Start();

  frame.Command(command::kDeviceHelp);
  frame.Command(command::kUiHelp);
  ExpectOnlyTheDevicesHelpRan(files.Path());
}

}  // namespace
}  // namespace frame_test
