// The value of a variable as the tree shows it, and the callback that tells it which items an enumeration
// has.
#pragma once

#include <optional>

#include "dispbase/accessor/EnumDtmObject.h"
#include "frame/callbacks/TreeCallback.h"

namespace frame {

class CKXObserverCallbackGui : public TreeCallback<IKXObserverCallbackGui> {
 public:
  // Called again after a language change, to read the texts anew.
  STDMETHODIMP SetEntry(BSTR id, long type, long module, long item, IUnknown* model) override;
  STDMETHODIMP UpdateCondEnum(VARIANT validItems) override;
  STDMETHODIMP OnChange(long, VARIANT value) override;

 private:
  HRESULT ShowValue(INavigationCtrl& tree) const;

  bool m_isVariable = false;
  dispbase::CEnumDtmObject m_accessor;
  std::optional<com::Variant> m_value;
};

class CKXCondEnumCallback : public com::Object<IKXCondEnumCallback, ISDKObserverCallback> {
 public:
  STDMETHODIMP SetOCBGuiPtr(IUnknown* valueCallback) override;
  STDMETHODIMP OnChange(long, VARIANT validItems) override;

 private:
  com::Ptr<IKXObserverCallbackGui> m_valueCallback;
};

}  // namespace frame
