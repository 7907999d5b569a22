#include "tests/common/Servers.h"

#include <algorithm>
#include <fstream>

#include "platform/com/Module.h"
#include "tests/common/Files.h"

namespace test {

std::vector<std::wstring> ServerNames() {
  std::wifstream list(std::filesystem::path(com::ThisModulePath()).parent_path().parent_path() /
                      "servers.txt");
  std::vector<std::wstring> names;
  for (std::wstring name; list >> name;) names.push_back(name);
  return names;
}

std::vector<std::wstring> BusyServers() {
  std::vector<std::wstring> names = ServerNames();
  std::erase_if(names, [](const std::wstring& name) {
    const HMODULE module = GetModuleHandleW(name.c_str());
    if (!module) return true;
    void* address = reinterpret_cast<void*>(GetProcAddress(module, "DllCanUnloadNow"));
    return reinterpret_cast<LPFNCANUNLOADNOW>(address)() == S_OK;
  });
  return names;
}

ScratchClasses::~ScratchClasses() {
  for (const std::wstring& key : m_keys) Remove(key);
}

void ScratchClasses::Set(const std::wstring& key, const std::wstring& name, const std::wstring& value) {
  m_keys.push_back(key);
  const auto size = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  RegSetKeyValueW(HKEY_CLASSES_ROOT, (key + L"\\" + name).c_str(), nullptr, REG_SZ, value.c_str(), size);
}

void ScratchClasses::Remove(const std::wstring& key) { RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str()); }

std::wstring Text(REFGUID guid) {
  wchar_t text[40];
  return std::wstring(text, StringFromGUID2(guid, text, std::size(text)) - 1);
}

HRESULT InvokeByName(IDispatch* object, const wchar_t* method, std::vector<VARIANT> arguments) {
  auto* name = const_cast<wchar_t*>(method);
  DISPID id = 0;
  if (HRESULT result = object->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id); FAILED(result)) {
    return result;
  }
  std::ranges::reverse(arguments);
  DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
  return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, nullptr, nullptr,
                        nullptr);
}

}  // namespace test
