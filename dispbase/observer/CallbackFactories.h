// Creates the callback objects and the controls of fields. A field needs four or more, and finding their
// class in the registry costs far more than making one, so the class factories are kept.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/com/Ptr.h"

namespace dispbase {

class CallbackFactories {
 public:
  // Those of this module and thread. They keep their server loaded, and go with the last holder.
  static std::shared_ptr<CallbackFactories> Shared();

  HRESULT Create(const std::wstring& progId, REFIID iid, void** object);
  // Null when there is no such class.
  IClassFactory* Factory(const std::wstring& progId);

 private:
  // Gives why there is none.
  HRESULT Find(const std::wstring& progId, IClassFactory*& factory);

  std::map<std::wstring, com::Ptr<IClassFactory>> m_factories;
};

}  // namespace dispbase
