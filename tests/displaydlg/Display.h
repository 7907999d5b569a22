// A display dialog in a window, driven as the frame drives it.
#pragma once

#include "interfaces/DisplayBase.h"
#include "interfaces/DisplayDlg.h"
#include "tests/common/Desktop.h"
#include "tests/common/Device.h"

namespace displaydlg_test {

// A module with the menu "Menu" and its display "Page". The rows stand between blanks:
//   A        a variable: A to D are writable, R is read-only, K is conditional, X has a type that no control
//   shows
//   __1      a placeholder
//   m:A h:A  a module and a headline with that ID
//   _ |      a gap and a new column
struct Page {
  std::wstring rows;
  std::string feature;  // its attributes
  bool menuDecidesAccess = false;

  std::string Description() const;
};

class Display {
 public:
  // 400 by 300 pixels. The parent is also the command window.
  Display(test::Device& device, HWND parent);
  Display(const Display&) = delete;
  ~Display();

  HRESULT Initialize(int channel = sim::kOnline);
  // Initializes and activates.
  void Open();

  IDisplayDlgControl* operator->() const { return control.Get(); }
  com::Ptr<IBaseDisplayDlg> Container() const { return com::Query<IBaseDisplayDlg>(control); }
  HWND Window() const { return host.ControlWindow(); }
  void Resize(int width, int height) const { ui::Move(host.Handle(), {0, 0, width, height}); }

  // The IDs of the controls, in tab order.
  std::wstring Fields() const;
  // Of the first field with that ID, as "left,top,right,bottom".
  std::string Place(const std::wstring& id) const;
  HWND HostOf(const std::wstring& id) const;

  std::wstring moduleId = L"Main";
  std::wstring menuId = L"Menu";
  std::wstring displayId = L"Page";
  DisplayType type = DISPLAY_CUSTOM;
  HWND progressWindow = nullptr;

  ax::HostWindow host;
  com::Ptr<IDisplayDlgControl> control;

 private:
  std::vector<HWND> Hosts() const;

  test::Device& m_device;
  HWND m_parent;
};

}  // namespace displaydlg_test
