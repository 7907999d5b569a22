// What the parts of one display dialog share: its links to the outside, and the settings that a field gets
// whenever its control is created.
#pragma once

#include <memory>
#include <string>

#include "dispbase/observer/CallbackFactories.h"
#include "interfaces/DisplayBase.h"
#include "interfaces/DisplayDlg.h"
#include "interfaces/GuiModel.h"
#include "interfaces/Sdk.h"
#include "platform/ui/Window.h"

namespace displaydlg {

// The arguments of the first Initialize, kept until Disconnect.
struct DisplayLinks {
  std::wstring moduleId;
  std::wstring menuId;
  std::wstring displayId;
  com::Ptr<IGuiXmlModel> model;
  com::Ptr<ISDKManager> manager;
  com::Ptr<ISDKDDProcessing> processing;
  com::Ptr<ISDKDDMenu> menu;
  HWND commandWindow = nullptr;
  HWND progressWindow = nullptr;
  int channel = 0;
};

struct DisplayContext {
  static constexpr int kUnknownConnection = 2;

  const ui::Window& window;
  IBaseDisplayDlg* const container;  // the dialog itself, so not counted
  DisplayLinks links;

  // From the description.
  bool confirmation = true;
  int maxValueWidth = INT_MAX;
  bool menuDecidesAccess = false;  // a field is read-only while its menu item is

  // From the frame.
  DisplayType type = DISPLAY_CUSTOM;
  long style = 0;
  int functionId = 0;
  std::wstring busId;
  int connectionStatus = kUnknownConnection;
  bool writable = true;
  bool locked = false;
  long active = 0;  // as DisplayActivation was given it

  // Those of the fields' controls, until the dialog is released.
  std::shared_ptr<dispbase::CallbackFactories> factories = dispbase::CallbackFactories::Shared();
};

}  // namespace displaydlg
