// COM objects. A class lists its interfaces and writes only their own methods:
//   class CUnitCallback : public com::Object<IStaticUnitCallback, ISDKObserverCallback> { ... };
// and a class on top of another adds more:
//   class CHeaderControl : public com::Extends<ax::CompositeControl, IHeaderControl, IBaseDisplayDlg> { ...
//   };
// The first dual interface of the topmost list that has one is the default, which IID_IDispatch gives.
#pragma once

#include <ocidl.h>

#include <atomic>

#include "platform/com/Dual.h"
#include "platform/com/Error.h"
#include "platform/com/Ptr.h"

namespace com {

// Identity, lifetime and aggregation of one object.
class ObjectRoot : public ISupportErrorInfo {
 public:
  ObjectRoot(const ObjectRoot&) = delete;
  ObjectRoot& operator=(const ObjectRoot&) = delete;

  // The object's identity: what to pass where an IUnknown* is asked for.
  IUnknown* Unknown() noexcept { return m_outer; }

  // A reference for the time of a call that may come back in and release the last other one.
  [[nodiscard]] Ptr<IUnknown> KeepAlive() noexcept { return &m_inner; }

  // For the class factory: lets `outer` control the object, which it holds through KeepAlive's pointer.
  void AggregateInto(IUnknown* outer) noexcept { m_outer = outer; }

  // S_OK for the default interface.
  STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override;

 protected:
  ObjectRoot() noexcept;
  virtual ~ObjectRoot();

  // com::Guard for a method that calls out.
  template <class Body>
  HRESULT GuardAlive(Body&& body) noexcept {
    const auto alive = KeepAlive();
    return Guard(std::forward<Body>(body));
  }

  // The last reference has gone, but the object is still whole: the place to disconnect and to call virtuals.
  virtual void OnFinalRelease() {}

  // The pointer for `iid`, without a new reference; null when the object has none.
  virtual void* FindInterface(REFIID iid) noexcept;

 private:
  // The unknown that never delegates.
  class Inner final : public IUnknown {
   public:
    explicit Inner(ObjectRoot& object) : m_object(object) {}
    STDMETHODIMP QueryInterface(REFIID iid, void** result) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

   private:
    ObjectRoot& m_object;
    std::atomic<ULONG> m_references = 0;
    bool m_finalised = false;
  };

  Inner m_inner{*this};
  IUnknown* m_outer = &m_inner;
};

namespace detail {

template <class Interface>
constexpr bool kIsDual = std::is_base_of_v<IDispatch, Interface> && !std::is_same_v<IDispatch, Interface>;

template <class Interface>
using Implementation = std::conditional_t<kIsDual<Interface>, Dual<Interface>, Interface>;

// Whether a pointer to Interface is the answer for `iid`: its own ID, or that of a standard base.
template <class Interface, class... Bases>
bool Answers(REFIID iid) {
  return iid == __uuidof(Interface) ||
         ((std::is_base_of_v<Bases, Interface> && iid == __uuidof(Bases)) || ...);
}

}  // namespace detail

template <class Base, class... Interfaces>
class Extends : public Base, public detail::Implementation<Interfaces>... {
 public:
  using Base::Base;

  STDMETHODIMP QueryInterface(REFIID iid, void** result) override {
    return this->Unknown()->QueryInterface(iid, result);
  }
  STDMETHODIMP_(ULONG) AddRef() override { return this->Unknown()->AddRef(); }
  STDMETHODIMP_(ULONG) Release() override { return this->Unknown()->Release(); }

 protected:
  void* FindInterface(REFIID iid) noexcept override {
    void* found = nullptr;
    return ((found = Match<Interfaces>(iid)) || ...) ? found : Base::FindInterface(iid);
  }

 private:
  template <class Interface>
  void* Match(REFIID iid) noexcept {
    const bool answers =
        detail::Answers<Interface, IDispatch, IOleWindow, IOleInPlaceUIWindow, IPersist, IViewObject>(iid);
    return answers ? static_cast<Interface*>(this) : nullptr;
  }
};

template <class... Interfaces>
using Object = Extends<ObjectRoot, Interfaces...>;

// The only way to create an object. Its constructor must not hand out `this`: nothing holds it yet.
template <class T, class... Arguments>
Ptr<T> Make(Arguments&&... arguments) {
  return Ptr<T>(new T(std::forward<Arguments>(arguments)...));
}

}  // namespace com
