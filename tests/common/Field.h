// One display control in a window of its own, driven as the display dialog drives it.
//
//   test::Field field(*this, progid::kEditDisplay, {.id = L"Damping", .controlType = CONTROL_EDIT});
//   field.Connect();
#pragma once

#include <optional>

#include "tests/common/Desktop.h"
#include "tests/common/Device.h"
#include "tests/common/FakeContainer.h"

namespace test {

struct FieldSetup {
  std::wstring id;
  enCtrlType controlType = CONTROL_STATIC;
  ParType parType = PAR_VARIABLE;
  std::optional<VarType> varType;  // by default the model's
  long handling = HANDLING_READ | HANDLING_WRITE;
  int channel = sim::kOnline;
  bool confirmation = true;
  std::wstring labelRef;  // of a module field: its ProgID
  std::wstring legend;    // of a module field: its init string
  int displayCondition = 0;
  std::wstring alignment;
  std::wstring format;
  std::wstring moduleId = L"Main";
  std::wstring menuId = L"Menu";
};

class Field {
 public:
  // Creates the control and tells it container, types, command window and handling. Throws without a control.
  Field(Device& device, const wchar_t* progId, FieldSetup setup);
  Field(const Field&) = delete;
  ~Field();

  // Enters its menu, binds it to its variable, switches its observers on, activates it and lays it out, also
  // from now on whenever it asks. The result is that of SetVariableInfo.
  HRESULT Connect();
  // Grants the widths that the control needs.
  void LayOut();
  // Also leaves the menu.
  void Disconnect();

  IBaseDisplayCtrl* operator->() const { return control.Get(); }
  HWND Window() const { return host.ControlWindow(); }
  HWND Item(int id) const { return GetDlgItem(Window(), id); }

  TopWindow top;  // also the command window
  ax::HostWindow host;
  const com::Ptr<FakeContainer> container = com::Make<FakeContainer>();
  com::Ptr<IBaseDisplayCtrl> control;

 private:
  Device& m_device;
  FieldSetup m_setup;
  com::Ptr<IUnknown> m_menu;  // entered while it is connected
  bool m_disconnected = false;
};

}  // namespace test
