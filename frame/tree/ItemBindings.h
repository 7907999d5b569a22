// The observer registrations that keep one visible tree item current, with their callbacks.
//
// A notification can make the tree report this very item as collapsed. Whoever calls therefore holds a share
// in the object, and after Release everything else does nothing.
#pragma once

#include <functional>
#include <list>
#include <memory>

#include "dispbase/observer/BaseDtmObject.h"
#include "dispbase/observer/CallbackFactories.h"
#include "frame/Session.h"
#include "frame/tree/TreeItemRecord.h"
#include "interfaces/Frame.h"
#include "interfaces/Navigation.h"

namespace frame {

class ItemBindings {
 public:
  ItemBindings(const Session& session, com::Ptr<INavigationCtrl> tree, ItemKey key,
               const TreeItemRecord& record);
  ItemBindings(const ItemBindings&) = delete;
  ~ItemBindings() { Release(); }

  // Called again, it renews the registrations for value and unit.
  void Attach(bool switchOn);
  // Switching on makes the SDK report the present state.
  void SwitchOn(std::optional<dispbase::ObserverKind> only = std::nullopt);
  void Suspend();
  // For the texts of an enumeration, after a language change.
  void RereadValueType();
  void Release();

 private:
  struct Binding {
    explicit Binding(dispbase::ObserverKind observed) : kind(observed) {}

    dispbase::ObserverKind kind;
    std::wstring id;
    com::Ptr<IUnknown> callback;
    std::function<void()> clearCallback;
    dispbase::CBaseDtmObject observer{kind};
  };

  // Null when it cannot be made, or after Release.
  template <class Callback>
  com::Ptr<Callback> Make(const wchar_t* progId);
  void AttachAll(bool switchOn);
  void AttachValue();
  void AttachLabel();
  template <class Callback>
  void AttachRelay(const wchar_t* progId, dispbase::ObserverKind kind, const std::wstring& id,
                   long handle = 0);
  void Add(dispbase::ObserverKind kind, const std::wstring& id, IUnknown* callback,
           std::function<void()> clearCallback, long handle = 0);
  void Register(Binding& binding);
  bool Ended() const { return m_released || m_session.closing; }

  const Session& m_session;
  // A tree makes thousands of callbacks, and getting the class of each anew would cost more than the rest.
  std::shared_ptr<dispbase::CallbackFactories> m_factories = dispbase::CallbackFactories::Shared();
  com::Ptr<INavigationCtrl> m_tree;
  ItemKey m_key;
  const TreeItemRecord& m_record;
  std::list<Binding> m_bindings;  // never shortened, since a walk over it may be under way
  com::Ptr<IKXObserverCallbackGui> m_valueCallback;
  com::Ptr<IKXLabelCallback> m_labelCallback;
  bool m_attached = false;
  bool m_released = false;
};

}  // namespace frame
