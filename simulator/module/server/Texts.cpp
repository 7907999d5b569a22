/*
 * Works out which resource library belongs to a language and reads the module's strings from it.
 */
#include "simulator/module/server/Texts.h"

#include "platform/com/Module.h"
#include "platform/ui/Handles.h"
#include "platform/ui/WindowFunctions.h"
#include "simulator/module/Commands.h"

namespace sim {

std::wstring ResourceLibraryPath(const std::wstring& language) {
  const std::wstring path = com::ThisModulePath();
  const bool translated = language == L"de" || language == L"ru";
  // For "de", sim.dll becomes sim_de.dll; for "fr" it becomes sim_en.dll.
  return path.substr(0, path.rfind(L'.')) + L"_" + (translated ? language : L"en") + L".dll";
}

std::map<int, std::wstring> LoadTexts(const std::wstring& language) {
  const ui::Library library(
      LoadLibraryExW(ResourceLibraryPath(language).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
  std::map<int, std::wstring> texts;
  // Needs the IDs to be consecutive. If the library doesn't load, each ID still gets an entry,
  // with empty text.
  for (int id = IDS_TREND; id <= IDS_EVENTS; ++id) {
    texts[id] = library ? ui::ResourceString(library.get(), id) : L"";
  }
  return texts;
}

}  // namespace sim
