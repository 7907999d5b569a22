// The module's words are in one resource library for each language, beside the module itself.
#pragma once

#include <map>
#include <string>

namespace sim {

// The English library for a language that has none.
std::wstring ResourceLibraryPath(const std::wstring& language);
// The strings that the module draws, by ID. The library is not kept loaded.
std::map<int, std::wstring> LoadTexts(const std::wstring& language);

}  // namespace sim
