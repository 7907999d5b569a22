/*
 * Turns live menus and toolbars into short strings by asking Windows for their items one after
 * another, so that a test compares one text instead of many properties. Clicks and tooltips go
 * through the toolbar control itself, which looks up a button by its command. The fake module
 * records the commands it is given and counts the questions. Commands that reach the test's top
 * window are taken out of its list of received messages, so the next call reports just the later
 * ones.
 */
#include "tests/bars/Bars.h"

#include "interfaces/Messages.h"
#include "platform/text/Encoding.h"

namespace bars_test {

STDMETHODIMP FakeModule::Execute(long command) {
  executed.push_back(command);
  return S_OK;
}

// A command without an entry in states gets E_FAIL, yet both results are filled in, as checked and
// not enabled. A caller that used them in spite of the failure would show "+!".
STDMETHODIMP FakeModule::QueryCommandState(long command, VARIANT_BOOL* checked, VARIANT_BOOL* enabled) {
  ++questions;
  const auto state = states.find(command);
  const bool known = state != states.end();
  *checked = !known || state->second.checked ? VARIANT_TRUE : VARIANT_FALSE;
  *enabled = known && state->second.enabled ? VARIANT_TRUE : VARIANT_FALSE;
  return known ? S_OK : E_FAIL;
}

std::string Outline(HMENU menu) {
  std::string outline;
  for (int position = 0; position < GetMenuItemCount(menu); ++position) {
    wchar_t label[100] = L"";
    MENUITEMINFOW item = {.cbSize = sizeof(item),
                          .fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING,
                          .dwTypeData = label,
                          .cch = std::size(label)};
    GetMenuItemInfoW(menu, position, TRUE, &item);
    if (position > 0) outline += ' ';
    if (item.fType & MFT_SEPARATOR) {
      outline += '-';
      continue;
    }
    outline += item.fType & MFT_OWNERDRAW ? "*" : text::ToUtf8(label);
    outline += item.hSubMenu ? "(" + Outline(item.hSubMenu) + ")" : "=" + std::to_string(item.wID);
    if (item.fState & MFS_CHECKED) outline += '+';
    if (item.fState & MFS_GRAYED) outline += '!';
  }
  return outline;
}

std::string Buttons(HWND toolbar) {
  std::string outline;
  for (int position = 0; position < SendMessageW(toolbar, TB_BUTTONCOUNT, 0, 0); ++position) {
    TBBUTTON button{};
    SendMessageW(toolbar, TB_GETBUTTON, position, reinterpret_cast<LPARAM>(&button));
    if (button.fsState & TBSTATE_HIDDEN) continue;
    if (!outline.empty()) outline += ' ';
    if (button.fsStyle & TBSTYLE_SEP) {
      outline += '|';
      continue;
    }
    outline += std::to_string(button.idCommand) + ":" + std::to_string(button.iBitmap);
    if (button.fsState & TBSTATE_CHECKED) outline += '+';
    if (!(button.fsState & TBSTATE_ENABLED)) outline += '!';
  }
  return outline;
}

HWND ToolbarIn(HWND window) {
  const std::vector<HWND> toolbars = test::Descendants(window, TOOLBARCLASSNAMEW);
  return toolbars.size() == 1 ? toolbars.front() : nullptr;
}

void ClickButton(HWND toolbar, int command) {
  RECT rect{};
  // TB_GETRECT takes the command's ID, where TB_GETITEMRECT would take a position.
  SendMessageW(toolbar, TB_GETRECT, command, reinterpret_cast<LPARAM>(&rect));
  test::Click(toolbar, {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

std::string Tooltip(HWND toolbar, int command) {
  wchar_t text[INFOTIPSIZE] = L"";
  TTTOOLINFOW tool = {.cbSize = TTTOOLINFOW_V2_SIZE,
                      .hwnd = toolbar,
                      .uId = static_cast<UINT_PTR>(command),
                      .lpszText = text};
  const auto tooltips = reinterpret_cast<HWND>(SendMessageW(toolbar, TB_GETTOOLTIPS, 0, 0));
  SendMessageW(tooltips, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
  return text::ToUtf8(text);
}

Texts TakeCommands(test::TopWindow& window) {
  // Posted messages reach the window when they are pumped, so this has to come before the list is
  // taken.
  test::Pump();
  Texts commands;
  for (const auto& [id, command, argument] : std::exchange(window.received, {})) {
    if (id != WM_COMMAND || command == WM_MENUHEIGHTCHANGED) continue;
    const auto* text = reinterpret_cast<const wchar_t*>(argument);
    commands.push_back(std::to_string(command) + " " +
                       (IS_INTRESOURCE(text) ? std::to_string(argument) : text::ToUtf8(text)));
  }
  return commands;
}

}  // namespace bars_test
