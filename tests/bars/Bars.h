// Menus, toolbars and the commands that they give, as texts that a test can compare.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "interfaces/ExternModule.h"
#include "platform/ui/Handles.h"
#include "tests/common/Desktop.h"

namespace bars_test {

using Texts = std::vector<std::string>;

// The ID of the menu, the accelerators, the bitmap and the toolbar in Module.rc.
inline constexpr UINT kModuleResources = 300;
inline LONG_PTR ThisProgram() { return reinterpret_cast<LONG_PTR>(GetModuleHandleW(nullptr)); }

class FakeModule : public com::Object<ISDKGuiCommand> {
 public:
  struct State {
    bool checked;
    bool enabled;
  };
  std::map<long, State> states;  // the question for any other command fails
  std::vector<long> executed;
  int questions = 0;

  STDMETHODIMP Execute(long command) override;
  STDMETHODIMP QueryCommandState(long command, VARIANT_BOOL* checked, VARIANT_BOOL* enabled) override;
};

// "*(Open=1324 - More(Grid=1325+ Stop=1326!))": an owner-drawn label is "*", "+" is checked, "!" is grayed.
std::string Outline(HMENU menu);
// "1424:3 | 1425:0+!": command and image of each button that is not hidden, with the same marks.
std::string Buttons(HWND toolbar);
HWND ToolbarIn(HWND window);
void ClickButton(HWND toolbar, int command);
std::string Tooltip(HWND toolbar, int command);

// The commands that the window got, as "1225 Main" when they carry a text and as "57670 4" otherwise.
// Changes of the menu's height are left out.
Texts TakeCommands(test::TopWindow& window);

}  // namespace bars_test
