#include "platform/com/server/Registration.h"

#include "platform/com/Bstr.h"

namespace com {
namespace {

constexpr int kOwnTypeLibrary = 1;
constexpr wchar_t kVersionSuffix[] = L".1";
constexpr wchar_t kToolboxBitmap[] = L", 101";

std::wstring GuidText(REFGUID guid) {
  wchar_t text[39];
  StringFromGUID2(guid, text, std::size(text));
  return text;
}

std::wstring ClassKey(const ClassEntry& entry) { return L"CLSID\\" + GuidText(entry.clsid); }

void SetValue(const std::wstring& key, const std::wstring& value, const wchar_t* name = nullptr) {
  const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  const LSTATUS status = RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, value.c_str(), bytes);
  Check(HRESULT_FROM_WIN32(status));
}

// A 64-bit and a 32-bit copy of a server may be registered at once. Each word size has its own view of the
// class keys, while the ProgID and type library keys are one for both.
constexpr REGSAM kOtherView = sizeof(void*) == 8 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;

bool KeyExists(const std::wstring& path, REGSAM view = 0) {
  HKEY key;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ | view, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

// Whether the other word size's copy of the class is registered. On a system of one word size the other
// view is this one, whose class key is gone when this is asked.
bool RegisteredInOtherView(const ClassEntry& entry) { return KeyExists(ClassKey(entry), kOtherView); }

std::wstring Hex(unsigned long number) {
  wchar_t text[16];
  swprintf(text, std::size(text), L"%lx", number);
  return text;
}

enum class WordSize { Own, Other };

// The key that holds a type library's path for one word size. QueryPathOfRegTypeLib would answer with the
// other word size's path when this one's is missing.
std::wstring TypeLibraryPathKey(const TLIBATTR& library, WordSize wordSize) {
  const bool is64Bit = (library.syskind == SYS_WIN64) == (wordSize == WordSize::Own);
  const wchar_t* platform = is64Bit ? L"win64" : L"win32";
  return L"TypeLib\\" + GuidText(library.guid) + L"\\" + Hex(library.wMajorVerNum) + L"." +
         Hex(library.wMinorVerNum) + L"\\" + Hex(library.lcid) + L"\\" + platform;
}

void DeleteKey(const std::wstring& key) {
  const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
  if (status != ERROR_FILE_NOT_FOUND) Check(HRESULT_FROM_WIN32(status));
}

TLIBATTR Attributes(ITypeLib& library) {
  TLIBATTR* borrowed = nullptr;
  Check(library.GetLibAttr(&borrowed));
  const TLIBATTR attributes = *borrowed;
  library.ReleaseTLibAttr(borrowed);
  return attributes;
}

std::wstring Description(const ClassEntry& entry) {
  Bstr helpString;
  Check(LoadEmbeddedTypeInfo(entry.clsid)
            ->GetDocumentation(MEMBERID_NIL, nullptr, helpString.Put(), nullptr, nullptr));
  return helpString.Text();
}

void RegisterClassKeys(const ClassEntry& entry, const TLIBATTR& library) {
  const std::wstring description = Description(entry);
  const std::wstring progId = entry.progId;
  const std::wstring versioned = progId + kVersionSuffix;
  for (const std::wstring& name : {progId, versioned}) {
    SetValue(name, description);
    SetValue(name + L"\\CLSID", GuidText(entry.clsid));
  }
  SetValue(progId + L"\\CurVer", versioned);

  const std::wstring key = ClassKey(entry);
  SetValue(key, description);
  SetValue(key + L"\\ProgID", versioned);
  SetValue(key + L"\\VersionIndependentProgID", progId);
  SetValue(key + L"\\Programmable", L"");
  SetValue(key + L"\\InprocServer32", ThisModulePath());
  SetValue(key + L"\\InprocServer32", L"Apartment", L"ThreadingModel");
  SetValue(key + L"\\TypeLib", GuidText(library.guid));
  if (!entry.isControl) return;

  SetValue(key + L"\\Control", L"");
  SetValue(key + L"\\Insertable", L"");
  SetValue(key + L"\\ToolboxBitmap32", ThisModulePath() + kToolboxBitmap);
  SetValue(key + L"\\MiscStatus", L"0");
  SetValue(key + L"\\MiscStatus\\1", std::to_wstring(kControlMiscStatus));
  SetValue(key + L"\\Version",
           std::to_wstring(library.wMajorVerNum) + L"." + std::to_wstring(library.wMinorVerNum));
}

Ptr<ITypeLib> OwnTypeLibrary() {
  Ptr<ITypeLib> library = LoadEmbeddedTypeLibrary(kOwnTypeLibrary);
  if (!library) throw Error(TYPE_E_CANTLOADLIBRARY);
  return library;
}

}  // namespace

void Register(std::span<const ClassEntry> classes) {
  const Ptr<ITypeLib> library = OwnTypeLibrary();
  Check(RegisterTypeLib(library.Get(), ThisModulePath().data(), nullptr));
  for (const ClassEntry& entry : classes) RegisterClassKeys(entry, Attributes(*library));
}

void Unregister(std::span<const ClassEntry> classes) {
  for (const ClassEntry& entry : classes) {
    DeleteKey(ClassKey(entry));
    if (RegisteredInOtherView(entry)) continue;
    DeleteKey(entry.progId);
    DeleteKey(std::wstring(entry.progId) + kVersionSuffix);
  }
  const TLIBATTR library = Attributes(*OwnTypeLibrary());
  const std::wstring path = TypeLibraryPathKey(library, WordSize::Own);
  if (!KeyExists(path)) return;
  // The library's other keys, and the interface keys that its registration writes to both views, serve the
  // other word size's copy as well.
  if (KeyExists(TypeLibraryPathKey(library, WordSize::Other))) {
    DeleteKey(path);
  } else {
    Check(UnRegisterTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum, library.lcid,
                            library.syskind));
  }
}

}  // namespace com
