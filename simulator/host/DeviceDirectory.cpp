#include "simulator/host/DeviceDirectory.h"

#include <filesystem>
#include <fstream>

#include "interfaces/GuiModel.h"
#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"
#include "platform/text/Encoding.h"
#include "simulator/boxes/MessageBoxSpy.h"
#include "support/Logger.h"
#include "support/rules/InitString.h"

namespace sim {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Reject(const std::wstring& subject, const std::string& reason) {
  throw std::runtime_error(text::ToUtf8(subject) + ": " + reason);
}

// The log is the one place where the model tells line and message of an error.
class ErrorLog {
 public:
  ErrorLog() {
    Logger::m_bActiveLog = 1;
    Logger::initLog(m_file.string().c_str());
  }
  ErrorLog(const ErrorLog&) = delete;
  ~ErrorLog() {
    { const Logger closer(L"", 0, 1); }
    Logger::m_bActiveLog = 0;
    DeleteFileW(m_file.c_str());
  }

  // Each on a line of its own, without the log's time.
  std::string Errors() const {
    std::ifstream stream(m_file);
    std::string errors;
    for (std::string line; std::getline(stream, line);) {
      if (line.find("XMLERROR") == line.npos && line.find("XMLError") == line.npos) continue;
      errors += "\n  " + line.substr(line.find_first_not_of(' ', line.find('}') + 1));
    }
    return errors;
  }

 private:
  fs::path m_file = fs::temp_directory_path() / ("host-" + std::to_string(GetCurrentProcessId()) + ".log");
};

std::wstring FileName(const std::wstring& directory, const Options& options, const wchar_t* key,
                      const wchar_t* usual) {
  std::wstring name = InitValue(options.initString, key);
  if (name.empty()) name = usual;
  if (const fs::path file = fs::path(directory) / name; !is_regular_file(file)) Reject(file, "no such file");
  return name;
}

bool HasModules(IGuiXmlModel& model) {
  com::Variant modules;
  return model.GetTabModules(1, modules.Put()) == S_OK || model.GetTabModules(0, modules.Put()) == S_OK;
}

}  // namespace

std::wstring FindDirectory(const Options& options) {
  const fs::path directory = fs::absolute(options.directory);
  if (!is_directory(directory)) Reject(options.directory, "no such directory");
  return directory;
}

void CheckDescription(const std::wstring& directory, const Options& options) {
  const auto given = [&](const wchar_t* key) { return !InitValue(options.initString, key).empty(); };
  if (given(L"LoadModuleId") && given(L"ModuleProgId")) return;  // An extern module alone needs none.

  const std::wstring description = FileName(directory, options, L"VortilName", L"vortil.xml");
  const std::wstring texts = FileName(directory, options, L"VortilLocName", L"vortilloc.xml");
  const auto model = com::TryCreate<IGuiXmlModel>(progid::kModel);
  if (!model) Reject(progid::kModel, "not registered");

  const MessageBoxSpy boxes;
  const ErrorLog log;
  if (model->Initialize(com::Bstr((fs::path(directory) / "").native()), com::Bstr(description),
                        com::Bstr(texts), com::Bstr(options.language), options.functionId, 0) != S_OK) {
    Reject(fs::path(directory) / description, "does not load" + log.Errors());
  }
  if (!HasModules(*model)) {
    Reject(fs::path(directory) / description,
           "function " + std::to_string(options.functionId) + " has no module");
  }
}

std::vector<Rule> LoadValues(const std::wstring& directory) {
  const fs::path file = fs::path(directory) / kValuesFileName;
  std::ifstream stream(file, std::ios::binary);
  try {
    return ReadValues(std::string(std::istreambuf_iterator<char>(stream), {}));
  } catch (const ValuesError& error) {
    Reject(file, error.what());
  }
}

}  // namespace sim
