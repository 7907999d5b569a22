// The fixture of the navigation tests: the registered control in a window, with a stand-in for the frame.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "interfaces/Navigation.h"
#include "platform/com/Bstr.h"
#include "platform/ui/Handles.h"
#include "tests/common/Desktop.h"
#include "tests/common/DeviceTest.h"

namespace navigation_test {

inline constexpr long kTreeBitmap = 254;
inline constexpr long kTreeKeyColor = 0x808000;

inline LONG_PTR ThisProgram() { return reinterpret_cast<LONG_PTR>(GetModuleHandleW(nullptr)); }
std::string CellOf(HWND list, int row, int column);

// The window that the control reports to.
class Frame : public test::TopWindow {
 public:
  Frame() : TopWindow(480, 360) {}

  // Runs inside each report, as the real frame's handlers do.
  std::function<void(UINT message, long module, long item)> onReport;

 protected:
  ui::Result OnMessage(const ui::Message& message) override;
};

struct Item {
  long module;
  long handle;
};

class NavigationTest : public test::DeviceTest {
 protected:
  NavigationTest();
  com::Ptr<INavigationCtrl> CreateControl(ax::HostWindow& host);

  // The outline names the items, a menu's entries in brackets: "A(a1 B(b1)) C". A name is ID and label,
  // and is used once in a test; a capital makes it a menu, "mod" an extern module. The module IDs with
  // features are those of NavigationTest.cpp.
  long AddModule(const std::string& outline, const wchar_t* moduleId = L"Plain", long imageList = 0);
  Item Insert(long module, long parent, const std::string& name);

  // Calls a method that takes a module and an item.
  template <class Method, class... Arguments>
  void Call(Method method, const std::string& name, Arguments&&... arguments) {
    const Item item = m_items.at(name);
    EXPECT_EQ(((*m_control).*method)(item.module, item.handle, arguments...), S_OK);
  }
  void Select(const std::string& name, bool forward = true);
  void SetValid(const std::string& name, bool valid);
  // As the frame hands a key over.
  void Key(WPARAM key);
  // Selects the item, gives it the key, and forgets the reports.
  void Key(const std::string& name, WPARAM key);

  HWND Tabs() const;
  HWND List(long module = 0) const;
  // Each row as its label, after a dot for each level and "+" or "-" for its button: "-A .a1 .+B C".
  std::string Rows(long module = 0) const;
  int Image(int row) const;
  std::string Selected(long module = 0) const;
  RECT PartOfRow(int row, int part) const;
  // The reports since the last call: "+item" came into view, "-item" left it, "!item" was selected; any other
  // as "1130:item". A pair of module and handle that names no item gives "?".
  std::string TakeReports();

  Frame m_frame;
  ax::HostWindow m_host;
  com::Ptr<INavigationCtrl> m_control;
  std::map<std::string, Item> m_items;
};

}  // namespace navigation_test
