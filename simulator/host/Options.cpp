#include "simulator/host/Options.h"

#include <stdexcept>

#include "platform/text/Encoding.h"
#include "platform/text/Strings.h"

namespace sim {
namespace {

[[noreturn]] void Reject(const std::wstring& reason) {
  throw std::runtime_error(
      text::ToUtf8(reason) +
      "\nusage: host DEVICE_DIR [--language L] [--function N] [--init STRING] [--screenshot FILE]");
}

void ReadOption(const std::wstring& name, const std::wstring& value, Options& options) {
  if (name == L"--language") {
    options.language = value;
  } else if (name == L"--function") {
    options.functionId = text::LeadingInt(value);
    if (std::to_wstring(options.functionId) != value) Reject(L"the function '" + value + L"' is no number");
  } else if (name == L"--init") {
    options.initString = value;
  } else if (name == L"--screenshot") {
    options.screenshot = value;
  } else {
    Reject(L"there is no option " + name);
  }
}

}  // namespace

Options ReadOptions(std::span<wchar_t* const> arguments) {
  Options options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::wstring argument = *next++;
    if (argument.starts_with(L"--")) {
      if (next == arguments.end()) Reject(argument + L" needs a value");
      ReadOption(argument, *next++, options);
    } else if (options.directory.empty()) {
      options.directory = argument;
    } else {
      Reject(L"there is more than one device directory");
    }
  }
  if (options.directory.empty()) Reject(L"the device directory is not given");
  return options;
}

}  // namespace sim
