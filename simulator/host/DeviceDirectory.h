// The frame stays silent about a device that it cannot load, or waits behind a message box. So the host reads
// the directory first. Each function throws std::runtime_error with a reason that a person can act on.
#pragma once

#include "simulator/host/Options.h"
#include "simulator/values/ValuesFile.h"

namespace sim {

// The absolute path of a directory that exists.
std::wstring FindDirectory(const Options& options);
// Has the model read the two files that the frame is going to read.
void CheckDescription(const std::wstring& directory, const Options& options);
// No rules when the device has no values file.
std::vector<Rule> LoadValues(const std::wstring& directory);

}  // namespace sim
