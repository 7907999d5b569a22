// The fixture of the tests that watch the dialog from its fields' side.
#pragma once

#include "tests/common/DeviceTest.h"
#include "tests/displaydlg/Display.h"
#include "tests/displaydlg/Probe.h"

namespace displaydlg_test {

using sim::Fact;
using sim::MenuItem;
using testing::ElementsAre;
using testing::IsEmpty;

class ProbedTest : public test::DeviceTest {
 protected:
  void Open(const Page& page) {
    Describe(page.Description());
    display.Open();
  }
  void ReportMenu(const std::vector<MenuItem>& items) {
    sdk->Set(L"Menu", Fact::MenuItems, sim::MenuItems(items));
  }
  // Throws when the field has no control.
  Probe& Field(const std::wstring& id) const {
    Probe* probe = probes.Find(id);
    return probe ? *probe : throw std::runtime_error("a field is missing");
  }

  Probes probes;
  test::TopWindow top;
  Display display{*this, top.Handle()};
};

}  // namespace displaydlg_test
