// A menu bar control in a window of its own, and the pieces of a description of its rows.
#pragma once

#include "interfaces/Messages.h"
#include "interfaces/ProgIds.h"
#include "tests/bars/Bars.h"
#include "tests/common/DeviceTest.h"
#include "tests/common/Servers.h"

namespace bars_test {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds descriptions of menu bars as XML text and shows them in a menu bar control that stands
// alone in a host window. Item and Popup produce rows that can be nested, DescribeBar wraps them
// into a device description with labels and variables, and Load hands the resulting model to the
// control. A bar changes only with Load, so a new description needs another one.
inline std::string Item(const std::string& id, const std::string& type, const std::string& action) {
  return "<MENUBAR_ITEM MENUBAR_ID='" + id + "' MENUBAR_TYPE='" + type + "' MENUBAR_ACTION='" + action +
         "'/>";
}

// The content is inserted as it is, so it may be empty or hold items, separators and further
// popups.
inline std::string Popup(const std::string& id, const std::string& content) {
  return "<MENUBAR_POPUP MENUBAR_ID='" + id + "'>" + content + "</MENUBAR_POPUP>";
}

class MenubarFixture : public test::DeviceTest {
 protected:
  MenubarFixture() {
    host.Create(top.Handle(), progid::kMenuBar, {0, 0, 600, 19});
    control = host.Control<IMenuBarCtrl>();
  }
  // The order matters: the control's reference goes first, then its window, then the model. A
  // server still busy after that has been kept alive by a forgotten reference.
  ~MenubarFixture() override {
    control.Reset();
    host.Destroy();
    model.Reset();
    EXPECT_THAT(test::BusyServers(), IsEmpty());
  }

  void DescribeBar(const std::string& rows) {
    // The values lie at the edges of their types. In 32 bits 4294967295 has the same bits as -1,
    // and in 8 bits so has 255.
    std::string labels =
        test::Labelled("own", "Журнал") +
        "<ID NAME='Unit'><ENUM ID='45'>m</ENUM><ENUM ID='49'>mm</ENUM><ENUM ID='44'>ft</ENUM></ID>"
        "<ID NAME='Mode'><ENUM ID='0'>off</ENUM><ENUM ID='1'>on</ENUM></ID>"
        "<ID NAME='Wide'><ENUM ID='1'>low</ENUM><ENUM ID='4294967295'>all</ENUM></ID>"
        "<ID NAME='Narrow'><ENUM ID='1'>one</ENUM><ENUM ID='255'>top</ENUM></ID>"
        "<ID NAME='Minus'><ENUM ID='1'>one</ENUM><ENUM ID='-1'>minus</ENUM></ID>";
    for (const char* id : {"Device", "More", "Open", "Lost", "German", "Run", "Units", "Log"})
      labels += test::Labelled(id, id);
    Describe(
        test::MainModule("<MODULEMENUBAR>" + Popup("Log", Item("own", "SETLANGUAGE", "ру")) +
                         "</MODULEMENUBAR>") +
            test::Variable("Unit", "DD_ENUM8", 8,
                           "<ENUM_ITEM VALUE='45'/><ENUM_ITEM VALUE='49'/><ENUM_ITEM VALUE='44'/>") +
            test::Variable("Mode", "DD_ENUM8", 8, "<ENUM_ITEM VALUE='0'/><ENUM_ITEM VALUE='1'/>") +
            test::Variable("Wide", "DD_ENUM32", 32, "<ENUM_ITEM VALUE='1'/><ENUM_ITEM VALUE='4294967295'/>") +
            test::Variable("Narrow", "DD_ENUM8", 8, "<ENUM_ITEM VALUE='1'/><ENUM_ITEM VALUE='255'/>") +
            test::Variable("Minus", "DD_ENUM8", 8, "<ENUM_ITEM VALUE='1'/><ENUM_ITEM VALUE='-1'/>") +
            "<MENUBAR>" + rows + "</MENUBAR>",
        test::English("GLOBAL", labels));
  }
  // Also stores the height that the control reports, which tests use later.
  HRESULT Load() { return control->LoadDtmMenu(model.Get(), Top(), &height); }
  long Top() const { return ui::ToLong(top.Handle()); }
  HWND Window() const { return host.ControlWindow(); }
  std::string Bar() const { return Outline(GetMenu(Window())); }
  LRESULT Command(WPARAM command, LPARAM argument = 0) const {
    return SendMessageW(Window(), WM_COMMAND, command, argument);
  }

  // Declared before the host, so the parent window is destroyed after it.
  test::TopWindow top;
  ax::HostWindow host;
  com::Ptr<IMenuBarCtrl> control;
  long height = 0;
};

}  // namespace bars_test
