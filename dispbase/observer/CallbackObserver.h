// A registration together with its sink, one of the callback objects of the static display server:
//
//   m_handling.Aim(CommandWindow(), &IStaticStatusCallback::SetHandlingWindow, Unknown(), com::Bstr(id));
//   m_handling.Attach(id, manager, channel);
//
// The notifications through the callback count as the SDK's calls on the command window that is given.
//
// Disconnect and the destructor take the target from the callback, so that a late notification reaches
// nothing.
#pragma once

#include <functional>

#include "dispbase/observer/BaseDtmObject.h"
#include "dispbase/observer/CallbackFactories.h"
#include "interfaces/CountedCallback.h"
#include "interfaces/ProgIds.h"
#include "interfaces/StaticDisplay.h"

namespace dispbase {
namespace detail {

constexpr const wchar_t* ProgIdOf(IStaticStatusCallback*) { return progid::kStatusCallback; }
constexpr const wchar_t* ProgIdOf(IStaticUnitCallback*) { return progid::kUnitCallback; }
constexpr const wchar_t* ProgIdOf(IStaticValidityCallback*) { return progid::kValidityCallback; }

}  // namespace detail

class CallbackObserver : public CBaseDtmObject {
 public:
  using CBaseDtmObject::CBaseDtmObject;
  ~CallbackObserver() override { CallbackObserver::Disconnect(); }

  // Creates the callback that has this setter, unless one is held already, and calls the setter.
  // Gives the result of the creation; without a callback, Attach registers nothing.
  template <class Callback, class... Extra>
  HRESULT Aim(HWND commandWindow, HRESULT (STDMETHODCALLTYPE Callback::*setter)(IUnknown*, Extra...),
              IUnknown* target, std::type_identity_t<Extra>... extra) {
    if (HasCallback()) return S_OK;
    const auto factories = CallbackFactories::Shared();
    com::Ptr<Callback> callback;
    const HRESULT result =
        factories->Create(detail::ProgIdOf(callback.Get()), __uuidof(Callback), callback.PutVoid());
    if (FAILED(result)) return result;
    if (const auto counted = com::Query<ICountedCallback>(callback)) {
      counted->CountCallsOn(reinterpret_cast<LONG_PTR>(commandWindow));
    }
    com::Check((callback.Get()->*setter)(target, extra...));
    m_factories = factories;
    m_callback = callback;
    m_clearTarget = [callback, setter] { (callback.Get()->*setter)(nullptr, Extra{}...); };
    return result;
  }
  bool HasCallback() const { return static_cast<bool>(m_callback); }

  HRESULT Attach(const std::wstring& id, IUnknown* manager, int channel) {
    return CBaseDtmObject::Attach(id, manager, m_callback.Get(), channel);
  }
  HRESULT AttachObject(IUnknown* item, IUnknown* manager, int channel) {
    return CBaseDtmObject::AttachObject(item, manager, m_callback.Get(), channel);
  }

  void Disconnect() override {
    const auto clearTarget = std::exchange(m_clearTarget, nullptr);
    m_callback.Reset();
    m_factories.reset();
    CBaseDtmObject::Disconnect();
    if (clearTarget) clearTarget();
  }

 private:
  std::shared_ptr<CallbackFactories> m_factories;  // for the observers that follow
  com::Ptr<IUnknown> m_callback;
  std::function<void()> m_clearTarget;
};

}  // namespace dispbase
