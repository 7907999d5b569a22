#include "dispbase/observer/CallbackFactories.h"

#include "dispbase/windows/SharedInThread.h"

namespace dispbase {

std::shared_ptr<CallbackFactories> CallbackFactories::Shared() { return SharedInThread<CallbackFactories>(); }

HRESULT CallbackFactories::Create(const std::wstring& progId, REFIID iid, void** object) {
  *object = nullptr;
  IClassFactory* factory = Factory(progId);
  return factory ? factory->CreateInstance(nullptr, iid, object) : REGDB_E_CLASSNOTREG;
}

IClassFactory* CallbackFactories::Factory(const std::wstring& progId) {
  com::Ptr<IClassFactory>& factory = m_factories[progId];
  if (!factory) {
    CLSID clsid;
    if (SUCCEEDED(com::ClassIdOf(progId.c_str(), clsid)))
      CoGetClassObject(clsid, CLSCTX_ALL, nullptr, IID_IClassFactory, factory.PutVoid());
  }
  return factory.Get();
}

}  // namespace dispbase
