// The host program's command line.
#pragma once

#include <span>
#include <string>

namespace sim {

struct Options {
  std::wstring directory;
  std::wstring language = L"en";
  long functionId = 1;
  std::wstring initString;
  std::wstring screenshot;  // when given: a PNG file, after which the program ends
};

// Without the program's own name. Throws std::runtime_error with the usage.
Options ReadOptions(std::span<wchar_t* const> arguments);

}  // namespace sim
