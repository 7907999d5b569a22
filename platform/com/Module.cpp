#include "platform/com/Module.h"

#include <atomic>

extern "C" IMAGE_DOS_HEADER __ImageBase;  // supplied by the linker

namespace com {
namespace {

std::atomic<long> g_locks = 0;

}  // namespace

HINSTANCE ThisModule() noexcept { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

std::wstring ThisModulePath() {
  constexpr DWORD kLongestPath = 32768;
  std::wstring path(kLongestPath, L'\0');
  return path.substr(0, GetModuleFileNameW(ThisModule(), path.data(), kLongestPath));
}

void LockModule() noexcept { ++g_locks; }
void UnlockModule() noexcept { --g_locks; }
long ModuleLockCount() noexcept { return g_locks; }

Ptr<ITypeLib> LoadEmbeddedTypeLibrary(int number) {
  Ptr<ITypeLib> library;
  if (FindResourceW(ThisModule(), MAKEINTRESOURCEW(number), L"TYPELIB")) {
    const std::wstring path = ThisModulePath() + L"\\" + std::to_wstring(number);
    Check(LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.Put()));
  }
  return library;
}

Ptr<ITypeInfo> LoadEmbeddedTypeInfo(REFGUID guid) {
  for (int number = 1; const Ptr<ITypeLib> library = LoadEmbeddedTypeLibrary(number); ++number) {
    if (Ptr<ITypeInfo> info; SUCCEEDED(library->GetTypeInfoOfGuid(guid, info.Put()))) return info;
  }
  throw Error(TYPE_E_ELEMENTNOTFOUND);
}

}  // namespace com
