/*
 * Plays one random action for each call of Act. An action looks up the windows that can be used at
 * that moment, picks one with the dice, notes it in the trail and gives the input. Press and
 * ClickAt tell the oracle of a key or click just before they send it; TypeText, TurnWheel and
 * ChooseMenuItem, which bypass them, do so themselves. That order matters, since an input may take
 * effect before the call that gives it returns.
 */
#include "tests/system/RandomUser.h"

#include <algorithm>

#include "interfaces/DisplayBase.h"
#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"
#include "platform/text/Encoding.h"
#include "platform/ui/Handles.h"

namespace system_test {
namespace {

// The example's commands that change the device.
constexpr int kFirstUnitItem = 1326;
// In the order of the menu items from kFirstUnitItem on: item 1328 stands for 44.
constexpr long kUnits[] = {45, 49, 44, 47};
// Buttons and functions count up together, so button 1426 is announced as function 103.
constexpr int kFirstFunctionButton = 1424;
constexpr int kFunctionButtons = 4;
constexpr int kFirstFunction = 101;

constexpr SIZE kUsableSize = {900, 500};

// The windows of those classes that a user can reach.
std::vector<HWND> Usable(HWND parent, const std::vector<std::wstring>& classes) {
  std::vector<HWND> windows;
  // IsWindowVisible looks at the ancestors too, so below this point the style of each child is
  // enough. A null parent gives an empty list.
  if (!IsWindowVisible(parent)) return windows;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    // A hidden or disabled child is skipped with all that is in it.
    if ((ui::Style(child) & (WS_VISIBLE | WS_DISABLED)) != WS_VISIBLE) continue;
    // A match is not searched further, so the edit field inside a combo box is not listed beside
    // it.
    if (std::ranges::count(classes, ui::ClassName(child))) {
      windows.push_back(child);
    } else {
      std::ranges::copy(Usable(child, classes), std::back_inserter(windows));
    }
  }
  return windows;
}

// The grayed ones too: a choice may be on its way when its item is grayed.
void CollectCommands(HMENU menu, std::vector<int>& commands) {
  for (int position = 0; position < GetMenuItemCount(menu); ++position) {
    if (const HMENU popup = GetSubMenu(menu, position)) {
      // A popup has no command of its own, and the ID of a separator is 0, hence the test for a
      // positive one.
      CollectCommands(popup, commands);
    } else if (const int id = static_cast<int>(GetMenuItemID(menu, position)); id > 0) {
      commands.push_back(id);
    }
  }
}

// Of the button under the point; 0 when there is none.
int ButtonAt(HWND toolbar, POINT client) {
  TBBUTTON button{};
  const LRESULT index = SendMessageW(toolbar, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&client));
  // The index is negative off the buttons, and the structure then keeps its zeros.
  if (index >= 0) SendMessageW(toolbar, TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&button));
  return button.idCommand;
}

}  // namespace

// The tabs and the display area are found as ancestors of the tree and the display, so both must
// exist by now. Without a menu bar, at() throws.
RandomUser::RandomUser(const Visit& visit)
    : Visit(visit),
      m_tabs(GetParent(frame.Tree())),
      m_displayArea(GetParent(GetParent(frame.Display()))),
      m_menuBar(frame.Controls(progid::kMenuBar).at(0)),
      m_toolbarControls(frame.Controls(progid::kToolbar)) {}

void RandomUser::Act() {
  using User = RandomUser;
  // What builds a display takes twenty times as long as a key, so it is rare.
  static const std::pair<int, void (User::*)()> kPercentOfSteps[] = {
      {2, &User::SelectRow},      {1, &User::SelectTab},
      {2, &User::FollowPath},     {20, &User::FillIn},
      {10, &User::EnterField},    {13, &User::TypeText},
      {36, &User::PressAnyKey},   {4, &User::ClickAnywhere},
      {2, &User::TurnWheel},      {5, &User::PressToolbarButton},
      {3, &User::ChooseMenuItem}, {1, &User::Resize},
      {1, &User::LeaveWindow}};
  // In a window that is too small most clicks go nowhere.
  const bool shrunk = ui::Width(ui::ClientRect(frame.host.Handle())) < kUsableSize.cx ||
                      ui::Height(ui::ClientRect(frame.host.Handle())) < kUsableSize.cy;
  if (shrunk && dice.Percent(30)) return Resize();
  // The shares add up to 100, so one action always takes the roll. A 4 becomes 2, then 1, then -1,
  // which is FollowPath.
  int roll = dice.Below(100);
  for (const auto& [percent, action] : kPercentOfSteps) {
    if ((roll -= percent) < 0) return (this->*action)();
  }
}

void RandomUser::SelectRow() {
  // Null while no list is visible, as Pick returns the default for an empty vector.
  const HWND tree = dice.Pick(Usable(m_tabs, {WC_LISTVIEWW}));
  if (!tree) return;
  const int row = dice.Below(ListView_GetItemCount(tree));
  trail.Note("row " + std::to_string(row));
  constexpr UINT kState = LVIS_SELECTED | LVIS_FOCUSED;
  ListView_SetItemState(tree, row, kState, kState);
  // The selection may move the focus while messages are handled, so only afterwards is it known
  // whether the tree would get the key.
  test::Pump();
  if (GetFocus() == tree && dice.Percent(50)) Press(dice.Pick({VK_ADD, VK_ADD, VK_SUBTRACT, VK_MULTIPLY}));
}

void RandomUser::SelectTab() {
  RECT tab{};
  if (TabCtrl_GetItemRect(m_tabs, dice.Below(TabCtrl_GetItemCount(m_tabs)), &tab)) ClickIn(m_tabs, tab);
}

// As by the link of an extern module.
void RandomUser::FollowPath() {
  const wchar_t* path =
      dice.Pick({L"Parameters/Setup/BasicSetup", L"Parameters/Setup/Tank", L"Parameters/Setup/CurrentOutput",
                 L"Parameters/Identification", L"Diagnostics/Service", L"Diagnostics/Echo",
                 L"Diagnostics/Health", L"Diagnostics/Trend", L"Parameters/Nowhere"});
  trail.Note("path " + text::ToUtf8(path));
  if (const auto links = com::Query<ISTDGUIModuleNavigateCB>(frame.module.Get())) {
    links->Navigate(com::Bstr(path));
  }
}

void RandomUser::FillIn() {
  EnterField();
  // EnterField may have found no input, or its click may have led elsewhere, so what to enter
  // depends on where the focus is now.
  if (ui::ClassName(GetFocus()) == L"Edit") {
    TypeText();
  } else {
    Press(dice.Pick({VK_DOWN, VK_UP, VK_SPACE}));
  }
  Press(VK_RETURN);
}

void RandomUser::EnterField() {
  const HWND input = dice.Pick(Usable(m_displayArea, {L"Edit", L"ComboBox", L"ListBox", L"Button"}));
  // A display without inputs would hold the user up, so half of the time it moves on to another
  // path.
  if (!input) return dice.Percent(50) ? FollowPath() : void();
  if (dice.Percent(40)) return ClickIn(input, ui::ClientRect(input));
  trail.Note("focus to " + text::ToUtf8(ui::ClassName(input)));
  SetFocus(input);
  test::Pump();
}

void RandomUser::TypeText() {
  const std::wstring text =
      dice.Pick({L"1", L"2", L"4", L"12", L"3.5", L"0.75", L"-3", L"999", L"1e", L"m", L"T7", L"5/6/2021"});
  trail.Note("types " + text::ToUtf8(text));
  // One character at a time, since each may move the focus and the oracle must hear of the window
  // that gets the next. VK_PACKET is the key code Windows uses for characters sent as Unicode.
  for (const wchar_t character : text) {
    oracle.OnKey(GetFocus(), VK_PACKET);
    test::Type({&character, 1});
  }
}

void RandomUser::PressAnyKey() {
  // Repeated entries raise the odds: Tab has 3 chances in 20, Return 2.
  const int key = dice.Pick({VK_RETURN, VK_RETURN, VK_ESCAPE, VK_TAB,    VK_TAB,   VK_TAB,  VK_SPACE,
                             VK_UP,     VK_DOWN,   VK_DOWN,   VK_LEFT,   VK_RIGHT, VK_HOME, VK_END,
                             VK_PRIOR,  VK_NEXT,   VK_BACK,   VK_DELETE, VK_F4,    VK_F5});
  Press(key, key == VK_TAB && dice.Percent(40) ? VK_SHIFT : 0);
}

void RandomUser::ClickAnywhere() {
  // GetCapture is null unless a window holds the mouse, and then there is no click.
  const HWND window = dice.Pick({frame.Window(), m_tabs, m_displayArea, GetCapture()});
  if (window) ClickIn(window, ui::ClientRect(window));
}

void RandomUser::TurnWheel() {
  trail.Note("wheel");
  // The oracle knows keys and clicks but no wheel, so a turn either way is announced as an arrow
  // key.
  oracle.OnKey(GetFocus(), VK_DOWN);
  SendMessageW(GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(0, dice.Pick({WHEEL_DELTA, -WHEEL_DELTA})), 0);
}

void RandomUser::ChooseMenuItem() {
  if (!IsWindowVisible(frame.Window())) return;
  std::vector<int> commands;
  CollectCommands(GetMenu(m_menuBar), commands);
  const int command = dice.Pick(commands);
  trail.Note("menu item " + std::to_string(command));
  // Below the first unit the difference wraps to a huge size_t, so one comparison checks both
  // ends.
  if (const size_t unit = command - kFirstUnitItem; unit < std::size(kUnits)) {
    oracle.OnCommand(L"LengthUnit", com::Variant(kUnits[unit]));
  }
  // Posted, so it waits in the queue until messages are next pumped, while the oracle already
  // knows of it.
  PostMessageW(m_menuBar, WM_COMMAND, command, 0);
}

void RandomUser::PressToolbarButton() {
  std::vector<std::pair<HWND, RECT>> buttons;
  for (const HWND control : m_toolbarControls) {
    for (const HWND toolbar : Usable(control, {TOOLBARCLASSNAMEW})) {
      RECT button{};
      // The message returns 0 for an index past the last button, which ends the loop. Gathering
      // the buttons of all toolbars first gives each the same chance.
      for (int index = 0; SendMessageW(toolbar, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&button));
           ++index) {
        buttons.emplace_back(toolbar, button);
      }
    }
  }
  if (const auto [toolbar, button] = dice.Pick(buttons); toolbar) ClickIn(toolbar, button);
}

void RandomUser::Resize() {
  // Half of the widths and two thirds of the heights reach kUsableSize, so about one size in three
  // does not count as shrunk.
  const RECT rect = {0, 0, dice.Pick({0, 90, 600, 900, 1000, 1000}), dice.Pick({1, 150, 500, 700, 700, 700})};
  trail.Note("size " + std::to_string(rect.right) + "x" + std::to_string(rect.bottom));
  ui::Move(frame.host.Handle(), rect);
}

void RandomUser::LeaveWindow() {
  trail.Note("focus to the container");
  SetFocus(frame.top.Handle());
}

void RandomUser::Press(WORD key, WORD modifier) {
  trail.Note("key " + std::to_string(key) + " in " + text::ToUtf8(ui::ClassName(GetFocus())));
  oracle.OnKey(GetFocus(), key);
  test::PressKey(key, modifier);
}

void RandomUser::ClickIn(HWND window, RECT area) {
  // The area is in client coordinates. Left 10 and width 30 give 10 to 39; an empty area gives its
  // corner, as Below(0) is 0.
  POINT point = {area.left + dice.Below(std::max(ui::Width(area), 0)),
                 area.top + dice.Below(std::max(ui::Height(area), 0))};
  ClientToScreen(window, &point);
  ClickAt(point);
}

void RandomUser::ClickAt(POINT screen) {
  // The window at the point may be a child of the one that was aimed at, or one that covers it.
  const HWND window = WindowFromPoint(screen);
  const std::wstring kind = ui::ClassName(window);
  // An open menu would wait for the user in a loop of its own.
  if (GetMenu(window) && !(ui::Style(window) & WS_CHILD)) return;
  // Keeps clicks out of other programs' windows. The list that a combo box drops down is a child
  // of the desktop, so it is let through by its class.
  if (!ui::Contains(frame.top.Handle(), window) && kind != L"ComboLBox") return;
  POINT client = screen;
  ScreenToClient(window, &client);
  trail.Note("click in " + text::ToUtf8(kind) + " at " + std::to_string(client.x) + "," +
             std::to_string(client.y));
  const int button = kind == TOOLBARCLASSNAMEW ? ButtonAt(window, client) - kFirstFunctionButton : -1;
  if (button >= 0 && button < kFunctionButtons) oracle.OnCommand(std::to_wstring(kFirstFunction + button));
  oracle.OnClick(window);
  test::Click(window, client);
}

}  // namespace system_test
