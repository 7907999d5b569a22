// The host program: shows a device's user interface on the simulated SDK.
#include <ole2.h>

#include <cstdio>

#include "platform/ui/Handles.h"
#include "simulator/host/DeviceDirectory.h"
#include "simulator/host/MainWindow.h"
#include "simulator/host/Screenshot.h"

namespace sim {
namespace {

void ShowWindowOf(Sdk& sdk, Instrument& instrument, const Options& options) {
  MainWindow window(sdk, instrument, options);
  if (options.screenshot.empty()) return window.Run();
  window.RunUntilComplete();
  SaveScreenshot(window.Handle(), options.screenshot);
}

void ShowDevice(const Options& options) {
  const auto sdk = com::Make<Sdk>();
  sdk->directory = FindDirectory(options);
  sdk->language = options.language;
  sdk->journal.recording = false;
  sdk->replies.timing = Timing::Later;  // as over a field bus
  CheckDescription(sdk->directory, options);
  Instrument instrument(*sdk, LoadValues(sdk->directory));
  ShowWindowOf(*sdk, instrument, options);

  std::string faults;
  for (const std::string& fault : sdk->Close()) faults += "\n  " + fault;
  if (!faults.empty()) throw std::runtime_error("the user interface broke the SDK's rules:" + faults);
}

}  // namespace
}  // namespace sim

int wmain(int count, wchar_t** arguments) {
  OleInitialize(nullptr);
  InitCommonControls();
  int result = EXIT_SUCCESS;
  try {
    sim::ShowDevice(sim::ReadOptions(std::span(arguments, count).subspan(1)));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    result = EXIT_FAILURE;
  }
  OleUninitialize();
  return result;
}
