#include "platform/com/Ptr.h"

#include <map>
#include <mutex>
#include <string>

namespace com {
namespace {

struct KnownClasses {
  std::mutex mutex;
  std::map<std::wstring, CLSID, std::less<>> byProgId;
};

KnownClasses& Known() {
  static KnownClasses known;
  return known;
}

}  // namespace

HRESULT ClassIdOf(const wchar_t* name, CLSID& clsid) noexcept {
  if (!name || !*name) return CO_E_CLASSSTRING;
  if (*name == L'{') return CLSIDFromString(name, &clsid);
  KnownClasses& known = Known();
  const std::scoped_lock lock(known.mutex);
  if (const auto found = known.byProgId.find(std::wstring_view(name)); found != known.byProgId.end()) {
    clsid = found->second;
    return S_OK;
  }
  // A class that is missing now may be registered later, so only what was found is kept.
  const HRESULT result = CLSIDFromProgID(name, &clsid);
  if (SUCCEEDED(result)) {
    try {
      known.byProgId.emplace(name, clsid);
    } catch (...) {  // then it is looked up again next time
    }
  }
  return result;
}

bool ForgetClassId(const wchar_t* name) noexcept {
  KnownClasses& known = Known();
  const std::scoped_lock lock(known.mutex);
  const auto found = name ? known.byProgId.find(std::wstring_view(name)) : known.byProgId.end();
  if (found == known.byProgId.end()) return false;
  known.byProgId.erase(found);
  return true;
}

HRESULT CreateObject(const wchar_t* name, REFIID iid, void** object) noexcept {
  *object = nullptr;
  return WithClassOf(
      name, [&](REFCLSID clsid) { return CoCreateInstance(clsid, nullptr, CLSCTX_ALL, iid, object); });
}

}  // namespace com
