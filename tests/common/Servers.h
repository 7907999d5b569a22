// The COM servers of the build, seen from outside.
#pragma once

#include <string>
#include <vector>

#include "platform/com/Variant.h"

namespace test {

// The file names of all of them.
std::vector<std::wstring> ServerNames();

// The loaded servers whose DllCanUnloadNow answers S_FALSE: empty when no object is left.
std::vector<std::wstring> BusyServers();

// Classes that a test registers in the registry view of its word size, and removes again at its end.
class ScratchClasses {
 public:
  ScratchClasses() = default;
  ScratchClasses(const ScratchClasses&) = delete;
  ~ScratchClasses();

  // Gives HKEY_CLASSES_ROOT\`key`\`name` the default value `value`; `key` goes at the end.
  void Set(const std::wstring& key, const std::wstring& name, const std::wstring& value);
  void Remove(const std::wstring& key);

 private:
  std::vector<std::wstring> m_keys;
};

std::wstring Text(REFGUID guid);

// Calls a method by name through IDispatch; the arguments are in their natural order.
HRESULT InvokeByName(IDispatch* object, const wchar_t* method, std::vector<VARIANT> arguments = {});

}  // namespace test
