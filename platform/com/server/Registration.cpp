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
    DeleteKey(entry.progId);
    DeleteKey(std::wstring(entry.progId) + kVersionSuffix);
  }
  const TLIBATTR library = Attributes(*OwnTypeLibrary());
  if (Bstr path; SUCCEEDED(QueryPathOfRegTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum,
                                                 library.lcid, path.Put()))) {
    Check(UnRegisterTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum, library.lcid,
                            library.syskind));
  }
}

}  // namespace com
