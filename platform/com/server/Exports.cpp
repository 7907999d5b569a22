// The four functions that COM and regsvr32 call.
#include <olectl.h>

#include "platform/com/server/Registration.h"
#include "platform/com/server/Server.h"

namespace {

class ClassFactory : public com::Object<IClassFactory> {
 public:
  explicit ClassFactory(const com::ClassEntry& entry) : m_entry(entry) {}

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** result) override {
    if (!result) return E_POINTER;
    *result = nullptr;
    if (outer && (m_entry.aggregation == com::Aggregation::Refused || iid != IID_IUnknown)) {
      return CLASS_E_NOAGGREGATION;
    }
    return com::Guard([&] { return m_entry.create(outer)->QueryInterface(iid, result); });
  }

  STDMETHODIMP LockServer(BOOL lock) override {
    lock ? com::LockModule() : com::UnlockModule();
    return S_OK;
  }

 private:
  const com::ClassEntry& m_entry;
};

}  // namespace

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** result) {
  if (!result) return E_POINTER;
  *result = nullptr;
  return com::Guard([&] {
    for (const com::ClassEntry& entry : com::ServerClasses()) {
      if (entry.clsid == clsid) return com::Make<ClassFactory>(entry)->QueryInterface(iid, result);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
  });
}

STDAPI DllCanUnloadNow() { return com::ModuleLockCount() == 0 ? S_OK : S_FALSE; }

STDAPI DllRegisterServer() {
  return com::Guard([] { com::Register(com::ServerClasses()); });
}

STDAPI DllUnregisterServer() {
  return com::Guard([] { com::Unregister(com::ServerClasses()); });
}
