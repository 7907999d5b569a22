// The fixture of the frame's tests: a small device whose labels are its IDs, and the frame around it.
// In German every label has "de" before it.
//
//   Main:   Basic(Level Mode Secret Run)   Setup(Output(Damping Limit) Plot)   About(Tag)
//   Other:  Extra(Count)
//
// Each menu has the display "<menu>Page", but Extra has a "BasicPage" of its own. Plot, Log and Plain are
// extern modules, Wizard is a module of the description without a tab. Function 1 is online, 4 offline, and 2
// has only the module Plot.
#pragma once

#include <map>

#include "interfaces/ExternModule.h"
#include "interfaces/Messages.h"
#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"
#include "platform/ui/Handles.h"
#include "tests/common/DeviceTest.h"
#include "tests/common/Frame.h"
#include "tests/common/ModuleSpy.h"

namespace frame_test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using Features = std::map<std::string, std::string>;

class FrameTest : public test::DeviceTest {
 protected:
  FrameTest();

  // `features` are those of Main; `navigation` goes into its navigation area, after the root menus.
  void DescribeDevice(const Features& features = {}, const std::string& navigation = "");
  // Also forgets the SDK calls of the start.
  void Start(const std::wstring& initString = L"", long functionId = 1, long status = sim::kConnected);

  // The edit boxes of the shown display that take input.
  std::vector<HWND> Inputs() const;
  // The texts of all its visible windows, between bars.
  std::string DisplayTexts() const;
  size_t CachedDisplays() const { return frame.Controls(progid::kDisplayDialog).size(); }
  std::vector<std::string> TakeMenuCalls() { return sdk->journal.TakeCalls({"EnterMenu", "LeaveMenu"}); }
  // The operations of the calls, each once for a run of calls of the same: "Unadvise Deactivate LeaveMenu".
  static std::string Runs(const std::vector<std::string>& calls);
  // Runs `action` once, inside the next SDK call with that text.
  void Inside(const std::string& call, std::function<void()> action);

  test::Frame frame{*sdk};
};

}  // namespace frame_test
