/*
 * Looks up a class by its ProgID and keeps its factory in a map, which Create and Factory both
 * reach through Find. The map holds the reference, so the plain pointer from Factory is borrowed
 * and lasts no longer than this object.
 */
#include "dispbase/observer/CallbackFactories.h"

#include "dispbase/windows/SharedInThread.h"

namespace dispbase {

std::shared_ptr<CallbackFactories> CallbackFactories::Shared() { return SharedInThread<CallbackFactories>(); }

HRESULT CallbackFactories::Create(const std::wstring& progId, REFIID iid, void** object) {
  *object = nullptr;
  IClassFactory* factory = nullptr;
  const HRESULT result = Find(progId, factory);
  return FAILED(result) ? result : factory->CreateInstance(nullptr, iid, object);
}

IClassFactory* CallbackFactories::Factory(const std::wstring& progId) {
  IClassFactory* factory = nullptr;
  Find(progId, factory);
  return factory;
}

HRESULT CallbackFactories::Find(const std::wstring& progId, IClassFactory*& factory) {
  com::Ptr<IClassFactory>& kept = m_factories[progId];
  HRESULT result = S_OK;
  // A failed lookup leaves the new entry empty, so the next call tries again.
  if (!kept) {
    result = com::WithClassOf(progId.c_str(), [&](REFCLSID clsid) {
      return CoGetClassObject(clsid, CLSCTX_ALL, nullptr, IID_IClassFactory, kept.PutVoid());
    });
  }
  factory = kept.Get();
  return result;
}

}  // namespace dispbase
