#include "platform/ui/SystemLibrary.h"

namespace ui {

Library LoadSystemLibrary(const std::wstring& name) {
  wchar_t directory[MAX_PATH];
  const UINT length = GetSystemDirectoryW(directory, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  return Library(
      LoadLibraryExW((directory + (L'\\' + name)).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

}  // namespace ui
