/*
 * Passes each change that the SDK reports to one target, in the form its interface expects. A
 * Set...Window method chooses the target and the call; ForwardTo stores both as a function in
 * m_forward, and OnChange runs it with the new value. A later setter replaces the earlier one, so
 * an object serves one purpose at a time. Without a stored function OnChange returns S_OK.
 */
#include "staticdisplay/callbacks/StaticStatusCallback.h"

#include "dispbase/writing/SdkCall.h"
#include "platform/com/Bstr.h"

namespace staticdisplay {
namespace {

com::Variant Converted(const VARIANT& value, VARTYPE type) {
  com::Variant converted;
  // A value that cannot be converted stops here and does not reach the target.
  com::Check(com::ChangeType(value, type, converted));
  return converted;
}

}  // namespace

template <class Target, class Call>
HRESULT CStaticStatusCallback::ForwardTo(IUnknown* object, Call call) noexcept {
  return GuardAlive([&] {
    // Released last, since that may end the earlier target and come back here.
    const auto earlier = std::exchange(m_forward, nullptr);
    // If the object lacks the interface, m_forward stays empty and later changes go nowhere.
    if (const auto target = com::Query<Target>(object)) {
      // The captured pointer holds a reference, so the target lives at least as long as the stored
      // function.
      m_forward = [target, call](const VARIANT& value) { return std::invoke(call, target.Get(), value); };
    }
  });
}

STDMETHODIMP CStaticStatusCallback::OnChange(long, VARIANT value) {
  return GuardAlive([&] {
    const dispbase::SdkCall call(m_commandWindow);
    const auto forward = m_forward;  // the target may call a setter
    return forward ? forward(com::Variant(value)) : S_OK;
  });
}

STDMETHODIMP CStaticStatusCallback::SetStatusWindow(IUnknown* control) {
  return ForwardTo<IBaseDisplayCtrl>(control, [](IBaseDisplayCtrl* target, const VARIANT& value) {
    // The icon of such a field follows its value.
    long isDeviceStatus = FALSE;
    com::Check(target->GetIsDeviceStatus(&isDeviceStatus));
    return isDeviceStatus ? S_OK : target->SetState(value);
  });
}

STDMETHODIMP CStaticStatusCallback::SetRangesWindow(IUnknown* control) {
  return ForwardTo<IBaseRange>(control, &IBaseRange::SetRange);
}

STDMETHODIMP CStaticStatusCallback::SetHandlingWindow(IUnknown* container, BSTR variableId) {
  // The outer guard covers the copying of the ID, which happens before ForwardTo sets up its own.
  // The copy is needed because the caller may free the BSTR after this call, long before a change
  // arrives.
  return com::Guard([&] {
    return ForwardTo<IBaseDisplayDlg>(
        container, [id = com::Text(variableId)](IBaseDisplayDlg* target, const VARIANT& value) {
          return target->SetHandling(com::Bstr(id), Converted(value, VT_I4));
        });
  });
}

STDMETHODIMP CStaticStatusCallback::SetEnumWindow(IUnknown* control) {
  return ForwardTo<IBaseAttributes>(control, &IBaseAttributes::SetValidEnumItems);
}

STDMETHODIMP CStaticStatusCallback::SetExtEnumWindow(IUnknown* control) {
  return ForwardTo<IBaseAttributes>(control, &IBaseAttributes::SetExtValidEnumItems);
}

STDMETHODIMP CStaticStatusCallback::SetFormatWindow(IUnknown* control) {
  return ForwardTo<IBaseDisplayCtrl>(control, [](IBaseDisplayCtrl* target, const VARIANT& value) {
    // The converted temporary lives until the end of the statement, so its string stays valid
    // throughout the call.
    return target->SetFormat(Converted(value, VT_BSTR).bstrVal);
  });
}

STDMETHODIMP CStaticStatusCallback::SetLabelRefWindow(IUnknown* control) {
  return ForwardTo<IBaseDisplayCtrl>(control, [](IBaseDisplayCtrl* target, const VARIANT& value) {
    return target->SetLabelRef(Converted(value, VT_BSTR).bstrVal);
  });
}

STDMETHODIMP CStaticStatusCallback::SetMenuItemsExtWindow(IUnknown* container) {
  return ForwardTo<IBaseDisplayDlg>(container, &IBaseDisplayDlg::SetMenuItemsExt);
}

STDMETHODIMP CStaticStatusCallback::SetTypeWindow(IUnknown* container, long index) {
  return ForwardTo<IBaseDisplayDlg>(container, [index](IBaseDisplayDlg* target, const VARIANT& value) {
    // Nothing is converted here: a value of a type other than VT_I4 counts as type 0.
    return target->SetType(value.vt == VT_I4 ? value.lVal : 0, index);
  });
}

STDMETHODIMP CStaticStatusCallback::SetValidityWindow(IUnknown* control, BSTR) {
  return ForwardTo<IBaseDisplayCtrl>(control, [this](IBaseDisplayCtrl* target, const VARIANT& value) {
    const long validity = Converted(value, VT_I4).lVal;
    // Forwards only a validity that differs from the last. After a 0, another 0 returns S_OK at
    // once, while a 1 goes to the target.
    return std::exchange(m_lastValidity, validity) == validity ? S_OK : target->SetValidity(validity);
  });
}

STDMETHODIMP CStaticStatusCallback::SetTransparentObserverWindow(IUnknown* control, int callbackId) {
  return ForwardTo<IBaseDisplayCtrl>(control, [callbackId](IBaseDisplayCtrl* target, const VARIANT& value) {
    return target->SetTransparentObserver(callbackId, value);
  });
}

STDMETHODIMP CStaticStatusCallback::SetRawObserverWindow(IUnknown* observer, int callbackId) {
  return ForwardTo<ISDKObserverCallback>(observer,
                                         [callbackId](ISDKObserverCallback* target, const VARIANT& value) {
                                           // The observer receives the callbackId given to the
                                           // setter, not the handle that came with the change.
                                           return target->OnChange(callbackId, value);
                                         });
}

}  // namespace staticdisplay
