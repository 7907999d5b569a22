// The frame application: a window with the frame control, the simulated device behind it, and the switches.
#pragma once

#include "platform/ax/HostWindow.h"
#include "simulator/host/Options.h"
#include "simulator/host/Switches.h"
#include "simulator/values/Instrument.h"

namespace sim {

class MainWindow : public ui::Window {
 public:
  // Starts the frame; throws std::runtime_error without one.
  MainWindow(Sdk& sdk, Instrument& instrument, const Options& options);
  ~MainWindow() override;

  // Dispatches messages until the window is asked to close.
  void Run();
  // Dispatches messages until the frame has started up and the device has given its first answers.
  void RunUntilComplete();

 private:
  ui::Result OnMessage(const ui::Message& message) override;
  void DispatchNext();
  void LayOut();
  void Tick();
  void SetConnected(bool connected);

  Sdk& m_sdk;
  Instrument& m_instrument;
  Switches m_switches;
  ui::Window m_offlineNotice;
  ax::HostWindow m_host;
  com::Ptr<ISDKModule> m_frame;
  int m_ticks = 0;
  bool m_connected = false;
  bool m_closing = false;
};

}  // namespace sim
