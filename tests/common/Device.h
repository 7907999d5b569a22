// A device as a control meets it: a directory, the real model and the simulated SDK.
#pragma once

#include "interfaces/GuiModel.h"
#include "simulator/values/Instrument.h"
#include "tests/common/Description.h"
#include "tests/common/Files.h"

namespace test {

class Device {
 public:
  Device();
  Device(const Device&) = delete;
  ~Device();

  // Writes "vortil.xml" and "vortilloc.xml" around the two pieces (Description.h) and has a new model read
  // them in the SDK's language. Throws when they are refused.
  void Describe(const std::string& description, const std::string& languages = "", long functionId = 1);
  // The example device instead, with its values. They move only by instrument->SetTime.
  void UseExample(long functionId = 1);

  // The directory of Describe, for pictures and other files.
  TempDirectory files;
  const com::Ptr<sim::Sdk> sdk = com::Make<sim::Sdk>();
  com::Ptr<IGuiXmlModel> model;
  std::optional<sim::Instrument> instrument;

 private:
  void LoadModel(const std::filesystem::path& directory, long functionId);
};

}  // namespace test
