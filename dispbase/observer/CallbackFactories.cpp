#include "dispbase/observer/CallbackFactories.h"

#include "dispbase/windows/SharedInThread.h"

namespace dispbase {

std::shared_ptr<CallbackFactories> CallbackFactories::Shared() { return SharedInThread<CallbackFactories>(); }

HRESULT CallbackFactories::Create(const std::wstring& progId, REFIID iid, void** object) {
  com::Ptr<IClassFactory>& factory = m_factories[progId];
  if (!factory) {
    CLSID clsid;
    HRESULT result = CLSIDFromProgID(progId.c_str(), &clsid);
    if (SUCCEEDED(result))
      result = CoGetClassObject(clsid, CLSCTX_ALL, nullptr, IID_IClassFactory, factory.PutVoid());
    if (FAILED(result)) return result;
  }
  return factory->CreateInstance(nullptr, iid, object);
}

}  // namespace dispbase
