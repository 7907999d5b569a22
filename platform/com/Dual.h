// The IDispatch half of a dual interface, answered from the type information in the module's resources.
#pragma once

#include <oaidl.h>

#include "platform/com/Module.h"

namespace com {

template <class Interface>
class Dual : public Interface {
 public:
  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    return Guard([&] { Put(count, 1); });
  }

  STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
    return index == 0 ? Guard([&] { Put(info, TypeInfo()); }) : DISP_E_BADINDEX;
  }

  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    return Guard([&] { return TypeInfo()->GetIDsOfNames(names, count, ids); });
  }

  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                      EXCEPINFO* exception, UINT* badArgument) override {
    return Guard([&] {
      return TypeInfo()->Invoke(static_cast<Interface*>(this), id, flags, arguments, result, exception,
                                badArgument);
    });
  }

 private:
  // By value, since the call may destroy the object.
  Ptr<ITypeInfo> TypeInfo() {
    if (!m_typeInfo) m_typeInfo = LoadEmbeddedTypeInfo(__uuidof(Interface));
    return m_typeInfo;
  }

  Ptr<ITypeInfo> m_typeInfo;
};

}  // namespace com
