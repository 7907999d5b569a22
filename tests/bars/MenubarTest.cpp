// The menu bar control alone.
#include "platform/com/Bstr.h"
#include "platform/ui/Drawing.h"
#include "tests/bars/MenubarFixture.h"

namespace bars_test {
namespace {

// Drives the menu bar control through its interface and by window messages, without a frame around
// it. The constructor loads one device bar, to which tests add a module's described rows with
// LoadRows or its resource menu with LoadResources. Entries of the device are posted to the top
// window, where TakeCommands collects them, while a module's commands go to the fake module.
// Outline and Buttons turn what the bar shows into text for comparison.
class Menubar : public MenubarFixture {
 protected:
  // Items are numbered from 1324 in the order of their rows; popups and separators take no number.
  // Lost is disabled because the description has no module None.
  static inline const std::string kDeviceBar = "*(Open=1324 Lost=1325! - More(German=1326)) Run=1327";

  Menubar() {
    DescribeBar(Popup("Device", Item("Open", "MODULE", "Main") + Item("Lost", "MODULE", "None") +
                                    "<MENUBAR_SEPARATOR/>" +
                                    Popup("More", Item("German", "SETLANGUAGE", "de"))) +
                Item("Run", "FUNCTION", "7"));
    EXPECT_EQ(Load(), S_OK);
  }
  HRESULT LoadRows() { return control->LoadModuleMenu(model.Get(), Top(), com::Bstr(L"Main")); }
  HRESULT LoadResources(UINT id = kModuleResources) {
    return control->LoadModuleMenuH(id, id, ThisProgram(), module->Unknown());
  }
  // The message travels as a pointer in LPARAM. That works because SendMessageW returns only after
  // the control has handled it.
  bool Translates(UINT id, WPARAM key) const {
    MSG message = {.hwnd = top.Handle(), .message = id, .wParam = key};
    return Command(WM_KX_ACCELERATOR, reinterpret_cast<LPARAM>(&message)) != 0;
  }

  com::Ptr<FakeModule> module = com::Make<FakeModule>();
};

TEST_F(Menubar, ItemsPostTheirParameterWhichOutlastsTheMenu) {
  EXPECT_EQ(Bar(), kDeviceBar);
  // 1323 and 1328 lie just outside the bar's range of 1324 to 1327 and must post nothing.
  for (const int command : {1323, 1324, 1326, 1327, 1328}) Command(command);
  Command(command::kDeviceHelp, 3);

  // The posted commands are read only after the bar has been replaced, so their texts must not
  // depend on the old rows.
  DescribeBar(Item("Run", "FUNCTION", "other"));
  Load();
  EXPECT_EQ(Bar(), "Run=1324");
  EXPECT_THAT(TakeCommands(top), ElementsAre("1225 Main", "1236 de", "1024 7", "57670 3"));
}

TEST_F(Menubar, TheUserChoosesWithTheMouseAndTheApplicationStaysActive) {
  EXPECT_EQ(GetActiveWindow(), top.Handle());
  // The menu runs a message loop of its own, so the keys are given from a timer.
  SetTimer(top.Handle(), 1, 10, [](HWND window, UINT, UINT_PTR timer, DWORD) CALLBACK {
    // #32768 is the window class of popup menus. Until one is visible the timer just fires again.
    if (!IsWindowVisible(FindWindowW(L"#32768", nullptr))) return;
    KillTimer(window, timer);
    // Down marks the first entry, Open, and Return chooses it.
    for (const WPARAM key : {VK_DOWN, VK_RETURN}) PostMessageW(window, WM_KEYDOWN, key, 0);
  });
  test::Click(top.Handle(), {15, height / 2});
  Texts commands;
  // TakeCommands empties what it returns, so the poll that finds something has to keep it.
  EXPECT_TRUE(test::PumpUntil([&] { return !(commands = TakeCommands(top)).empty(); }));
  EXPECT_THAT(commands, ElementsAre("1225 Main"));
  EXPECT_EQ(GetActiveWindow(), top.Handle());
}

TEST_F(Menubar, WithoutRowsOrWithoutAModelTheBarHasNoItemThatWouldDoNothing) {
  DescribeBar("");
  // Gives the bar a module's menu as well, which must vanish together with the device's.
  LoadResources();
  EXPECT_EQ(Load(), S_FALSE);
  EXPECT_EQ(Bar(), "");
  // This number belonged to an entry of the bar before.
  Command(1324);
  EXPECT_THAT(TakeCommands(top), IsEmpty());

  // Nor does the first bar of a control keep its "Help" and "Contents".
  ax::HostWindow first;
  first.Create(top.Handle(), progid::kMenuBar, {0, 0, 600, 19});
  EXPECT_EQ(first.Control<IMenuBarCtrl>()->LoadDtmMenu(model.Get(), Top(), &height), S_FALSE);
  EXPECT_EQ(Outline(GetMenu(first.ControlWindow())), "");
  first.Destroy();

  EXPECT_EQ(control->LoadDtmMenu(model.Get(), Top(), nullptr), E_POINTER);
  EXPECT_EQ(control->LoadDtmMenu(nullptr, Top(), &height), S_FALSE);
  EXPECT_EQ(Bar(), "");
}

TEST_F(Menubar, ALabelIsAsWideAsItsTextAndABarThatWrapsReportsItsHeight) {
  // For a popup Windows passes the handle of its submenu as the item's id.
  MEASUREITEMSTRUCT item = {.CtlType = ODT_MENU, .itemID = HandleToULong(GetSubMenu(GetMenu(Window()), 0))};
  SendMessageW(Window(), WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(item.itemWidth, ui::TextExtent(ui::MakeIconTitleFont().get(), L"Device").cx + 2u);
  EXPECT_EQ(item.itemHeight, static_cast<UINT>(height));

  test::Pump();
  // Drops what came before, so that only reports caused by the resize are counted.
  top.received.clear();
  ui::Move(host.Handle(), {0, 0, 60, 100});
  test::Pump();
  ASSERT_EQ(top.received.size(), 1u);
  EXPECT_EQ(top.received[0].wParam, WPARAM{WM_MENUHEIGHTCHANGED});
  EXPECT_GT(top.received[0].lParam, height);
  // The bar stands at the lower edge of its host: in a host 100 high, a bar of 38 would begin at
  // 62.
  EXPECT_EQ(ui::RectInParent(Window()).top, 100 - top.received[0].lParam);
}

TEST_F(Menubar, AModulesRowsKeepEveryCharacterAndStandOnce) {
  for (int time = 0; time < 2; ++time) EXPECT_EQ(LoadRows(), S_OK);
  // The module's rows follow the device's in a popup named after the module, and their numbers go
  // on at 1328.
  EXPECT_EQ(Bar(), kDeviceBar + " Main(Log(Журнал=1328))");
  Command(1328);
  EXPECT_THAT(TakeCommands(top), ElementsAre("1236 ру"));

  EXPECT_EQ(control->LoadModuleMenu(nullptr, Top(), com::Bstr(L"Main")), S_FALSE);
  EXPECT_EQ(control->LoadModuleMenu(model.Get(), Top(), com::Bstr(L"None")), S_FALSE);
  // A missing model or an unknown module also takes the rows of the former module off the bar.
  EXPECT_EQ(Bar(), kDeviceBar);
}

TEST_F(Menubar, AModulesResourcesJoinTheBarOnceAndItsCommandsReachIt) {
  LoadRows();
  for (int time = 0; time < 3; ++time) EXPECT_EQ(LoadResources(), S_OK);
  // The resource menu replaces the module's described rows, so Main has gone, and loading it three
  // times adds it once.
  EXPECT_EQ(Bar(), kDeviceBar + " *(Start=100 - View(Grid=101)) *(Stop=103)");

  module->states = {{101, {.checked = true, .enabled = true}}, {103, {.checked = false, .enabled = false}}};
  // Windows sends this message while an open menu is idle. It makes the bar ask the module for the
  // states of its commands again.
  SendMessageW(Window(), WM_ENTERIDLE, MSGF_MENU, 0);
  EXPECT_EQ(Bar(), kDeviceBar + " *(Start=100 - View(Grid=101+)) *(Stop=103!)");

  // With a module present 57670 goes to it, whereas the bar alone posts that command to the top
  // window.
  for (const int command : {101, 1324, 57670}) Command(command);
  EXPECT_THAT(module->executed, ElementsAre(101, 57670));
  EXPECT_THAT(TakeCommands(top), ElementsAre("1225 Main"));

  EXPECT_EQ(control->RemoveModuleMenu(nullptr), S_OK);
  // The entries are still there, but their commands no longer reach the module.
  Command(100);
  EXPECT_EQ(module->executed.size(), 2u);
  EXPECT_THAT(Bar(), testing::HasSubstr("Start=100"));

  EXPECT_EQ(control->LoadModuleMenuH(kModuleResources, 0, ThisProgram(), nullptr), S_FALSE);
  EXPECT_EQ(control->LoadModuleMenuH(kModuleResources, 0, 0, module->Unknown()), S_FALSE);
  EXPECT_EQ(Bar(), kDeviceBar);
}

TEST_F(Menubar, AcceleratorsWorkWhileTheirModuleIsShownAndAllowsThem) {
  LoadResources();
  EXPECT_FALSE(Translates(WM_KEYDOWN, VK_F6));
  EXPECT_FALSE(Translates(WM_LBUTTONDOWN, VK_F5));
  EXPECT_TRUE(Translates(WM_KEYDOWN, VK_F5));
  module->states[100] = {.checked = false, .enabled = false};
  // Only the effect is judged: the module has disabled command 100, so F5 must not execute it a
  // second time.
  Translates(WM_KEYDOWN, VK_F5);
  EXPECT_THAT(module->executed, ElementsAre(100));

  LoadResources(kModuleResources + 1);
  EXPECT_FALSE(Translates(WM_KEYDOWN, VK_F5));
  LoadResources();
  // Loading the device's bar again drops the module's entries along with its keys.
  Load();
  EXPECT_FALSE(Translates(WM_KEYDOWN, VK_F5));
  EXPECT_EQ(Bar(), kDeviceBar);
}

TEST_F(Menubar, TheButtonBarHasTextButtonsForPopupsOrImageButtonsForCommands) {
  // The host is created again with a height of 30 instead of 19, and the control then serves as a
  // button bar.
  host.Create(top.Handle(), progid::kMenuBar, {0, 0, 600, 30});
  control = host.Control<IMenuBarCtrl>();
  long width = 0, window = 0;
  EXPECT_EQ(control->GetControlWindow(&window), S_OK);
  EXPECT_EQ(ui::ToWindow(window), Window());
  EXPECT_EQ(control->GetMaxSize(&width, &height), S_OK);
  EXPECT_EQ(width, 600);
  // Buttons are refused as long as no images have been loaded.
  EXPECT_EQ(control->AddButton(com::Bstr(L"early"), 1, Top(), TBSTATE_ENABLED, 0), S_FALSE);
  EXPECT_EQ(control->LoadImageList(model.Get(), Top(), 0, kModuleResources, 16, 8, 0), S_FALSE);
  EXPECT_EQ(control->LoadToolbarImageList(Top(), ThisProgram(), 1, 16, 8, 0), S_FALSE);

  EXPECT_EQ(control->LoadImageList(model.Get(), Top(), ThisProgram(), kModuleResources, 16, 8, 0), S_OK);
  // The popup Device is now a button with text and without an image, for which toolbars use the
  // index -2.
  EXPECT_EQ(Buttons(ToolbarIn(Window())), "1327:-2");
  wchar_t label[20] = L"";
  SendMessageW(ToolbarIn(Window()), TB_GETBUTTONTEXTW, 1327, reinterpret_cast<LPARAM>(label));
  EXPECT_STREQ(label, L"Device");
  // A popup's button has no command of its own to post, as the list of commands below confirms.
  Command(1327);

  EXPECT_EQ(control->LoadToolbarImageList(Top(), ThisProgram(), kModuleResources, 16, 8, 0), S_OK);
  // The result is image 1 and command 1326, which is 1324 + 2 and thus the entry German.
  EXPECT_EQ(control->AddToolbarButton(1, 2, Top(), TBSTATE_ENABLED, 0), S_OK);
  EXPECT_EQ(Buttons(ToolbarIn(Window())), "1326:1");
  Command(1326);
  EXPECT_THAT(TakeCommands(top), ElementsAre("1236 de"));
  EXPECT_EQ(control->GetMaxSize(&width, &height), S_OK);
  EXPECT_LT(width, 32);
}

}  // namespace
}  // namespace bars_test
