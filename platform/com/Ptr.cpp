#include "platform/com/Ptr.h"

namespace com {

HRESULT CreateObject(const wchar_t* name, REFIID iid, void** object) noexcept {
  *object = nullptr;
  if (!name || !*name) return CO_E_CLASSSTRING;
  CLSID clsid;
  HRESULT result = *name == L'{' ? CLSIDFromString(name, &clsid) : CLSIDFromProgID(name, &clsid);
  return FAILED(result) ? result : CoCreateInstance(clsid, nullptr, CLSCTX_ALL, iid, object);
}

}  // namespace com
