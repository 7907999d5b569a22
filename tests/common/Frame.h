// The frame control in a window, driven as the SDK drives it and seen as a user sees it.
//
//   UseExample();                          // or Describe(...), of a DeviceTest
//   test::Frame frame(*sdk);
//   frame.Start();                         // connected, function 1
//   frame.Select("Basic setup");
//   frame.SetLanguage(L"de");                // the SDK's requests go through the SDK, which sees them
#pragma once

#include <string>
#include <vector>

#include "interfaces/Sdk.h"
#include "simulator/sdk/Sdk.h"
#include "tests/common/Desktop.h"

namespace test {

class Frame {
 public:
  // Keys go through the control's accelerator handling while it lives.
  explicit Frame(sim::Sdk& sdk, int width = 1000, int height = 700);
  Frame(const Frame&) = delete;
  ~Frame() { Close(); }

  // ISDKModule::Initialize, as module "Gui". The start-up run waits for the next messages.
  HRESULT Initialize(const std::wstring& initString = L"", long functionId = 1);
  // Until the splash has gone, or the frame's panes have. Throws when the time runs out.
  void WaitForStart() const;
  // Reports the status, initializes and waits.
  void Start(const std::wstring& initString = L"", long functionId = 1, long status = sim::kConnected);
  // These are the SDK's requests, after which it returns to its message loop, where what they caused follows.
  // On the bus "Bus".
  void SetStatus(long status);
  void SetLanguage(const std::wstring& language);
  // Shuts the frame down, destroys its window and releases it. From then on the SDK takes any call for a
  // fault, until the next Initialize.
  void Close();

  // The command window.
  HWND Window() const { return host.ControlWindow(); }
  // WM_COMMAND, as the bars send it; then pumps.
  LRESULT Command(WPARAM id, LPARAM argument = 0) const;
  LRESULT Command(WPARAM id, const wchar_t* text) const {
    return Command(id, reinterpret_cast<LPARAM>(text));
  }
  // The windows of the controls of that class, hidden ones too, depth first.
  std::vector<HWND> Controls(const wchar_t* progId) const;

  // The list of the current tab; null without one. The texts are UTF-8.
  HWND Tree() const;
  std::vector<std::string> Tabs() const;
  void SelectTab(int index) const;
  // The labels of the rows.
  std::vector<std::string> Rows() const;
  // These mean the first row with that label, and throw when there is none.
  int Row(const std::string& label) const;
  std::string Value(const std::string& label) const;  // with the unit: "4.200 m"
  void Select(const std::string& label) const;
  // Both also select it.
  void Expand(const std::string& label) const;
  void Collapse(const std::string& label) const;
  std::string Selected() const;

  // The window of the display dialog or the extern module that is shown; null when none is.
  HWND Display() const;
  // The display's label, and the other windows, of the navigation bar.
  HWND NavigationBar() const;
  std::string DisplayLabel() const;

  TopWindow top;
  ax::HostWindow host;
  com::Ptr<ISDKModule> module;

 private:
  std::string Cell(int row, int column) const;

  sim::Sdk& m_sdk;
  MessageFilter m_filter{host};
  mutable HWND m_tabs = nullptr;  // kept, since a search through all windows takes longer than most tests
};

}  // namespace test
