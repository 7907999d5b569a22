#include "tests/common/Device.h"

#include <stdexcept>

#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"
#include "tests/common/MessageBoxSpy.h"

namespace test {

Device::Device() { sdk->directory = files.Path().native(); }

Device::~Device() { sdk->Close(); }

void Device::Describe(const std::string& description, const std::string& languages, long functionId) {
  files.Write("any.xsd", kLenientSchema);
  files.Write("vortil.xml", Description(description));
  files.Write("vortilloc.xml", LocalizedFile(languages));
  LoadModel(files.Path(), functionId);
}

void Device::UseExample(long functionId) {
  const std::filesystem::path directory = SourcePath("examples/level-transmitter");
  LoadModel(directory, functionId);
  instrument.emplace(*sdk, sim::ReadValues(ReadFile(directory / sim::kValuesFileName)));
}

void Device::LoadModel(const std::filesystem::path& directory, long functionId) {
  sdk->directory = directory.native();
  model = com::Create<IGuiXmlModel>(progid::kModel);
  const MessageBoxSpy boxes;
  if (model->Initialize(com::Bstr((directory / "").native()), com::Bstr(L"vortil.xml"),
                        com::Bstr(L"vortilloc.xml"), com::Bstr(sdk->language), functionId, 0) != S_OK) {
    throw std::runtime_error("the model refuses the description");
  }
}

}  // namespace test
