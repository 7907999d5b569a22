#include "platform/com/Ptr.h"

#include <map>
#include <mutex>
#include <string>

namespace com {

HRESULT ClassIdOf(const wchar_t* name, CLSID& clsid) noexcept {
  if (!name || !*name) return CO_E_CLASSSTRING;
  if (*name == L'{') return CLSIDFromString(name, &clsid);
  static std::mutex mutex;
  static std::map<std::wstring, CLSID, std::less<>> known;
  const std::scoped_lock lock(mutex);
  if (const auto found = known.find(std::wstring_view(name)); found != known.end()) {
    clsid = found->second;
    return S_OK;
  }
  // A class that is missing now may be registered later, so only what was found is kept.
  const HRESULT result = CLSIDFromProgID(name, &clsid);
  if (SUCCEEDED(result)) {
    try {
      known.emplace(name, clsid);
    } catch (...) {  // then it is looked up again next time
    }
  }
  return result;
}

HRESULT CreateObject(const wchar_t* name, REFIID iid, void** object) noexcept {
  *object = nullptr;
  CLSID clsid;
  const HRESULT result = ClassIdOf(name, clsid);
  return FAILED(result) ? result : CoCreateInstance(clsid, nullptr, CLSCTX_ALL, iid, object);
}

}  // namespace com
