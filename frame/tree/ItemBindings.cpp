#include "frame/tree/ItemBindings.h"

#include "frame/callbacks/RelayCallbacks.h"
#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"

namespace frame {

using dispbase::ObserverKind;

ItemBindings::ItemBindings(const Session& session, com::Ptr<INavigationCtrl> tree, ItemKey key,
                           const TreeItemRecord& record)
    : m_session(session), m_tree(std::move(tree)), m_key(key), m_record(record) {}

void ItemBindings::Attach(bool switchOn) {
  if (std::exchange(m_attached, true)) {
    for (Binding& binding : m_bindings) {
      if (binding.kind == ObserverKind::Value || binding.kind == ObserverKind::Unit) Register(binding);
    }
    if (!m_labelCallback) AttachLabel();  // the label module may have come since
  } else {
    AttachAll(switchOn);
  }
  if (switchOn) SwitchOn();
}

template <class Callback>
com::Ptr<Callback> ItemBindings::Make(const wchar_t* progId) {
  com::Ptr<Callback> callback;
  if (m_factories) m_factories->Create(progId, __uuidof(Callback), callback.PutVoid());
  return callback;
}

void ItemBindings::AttachAll(bool switchOn) {
  const std::wstring id = m_record.id;
  const bool menuLike = !m_record.IsValueType();
  if (!menuLike) AttachValue();
  AttachRelay<IKXValidityCallback>(progid::kTreeValidityCallback, ObserverKind::Validity, id);
  AttachLabel();
  if (menuLike) {
    AttachRelay<IKXIconCallback>(progid::kTreeIconCallback, ObserverKind::Icon, id);
    if (switchOn) SwitchOn(ObserverKind::Icon);
  }
  if (m_record.conditionalLabel) {
    AttachRelay<IKXLabelRefCallback>(progid::kTreeLabelRefCallback, ObserverKind::LabelRef, id);
  }
  if (menuLike) AttachRelay<IKXMenuCallback>(progid::kTreeMenuCallback, ObserverKind::MenuItems, id);
  if (m_record.type != ITEM_MENU && !m_record.validityId.empty()) {
    AttachRelay<IKXValidityCallback>(progid::kTreeValidityCallback, ObserverKind::Validity,
                                     m_record.validityId, CKXValidityCallback::kDisplayHandle);
  }
}

void ItemBindings::AttachValue() {
  const std::wstring id = m_record.id;
  m_valueCallback = Make<IKXObserverCallbackGui>(progid::kTreeValueCallback);
  const auto value = m_valueCallback;
  if (value) {
    RereadValueType();
    value->SetNavCtrlPtr(m_tree.Get());
    Add(ObserverKind::Value, id, value.Get(), [value] { value->SetNavCtrlPtr(nullptr); });
  }
  if (m_record.type == ITEM_VARIABLE) {
    AttachRelay<IKXUnitCallback>(progid::kTreeUnitCallback, ObserverKind::Unit, id);
  }
  if (!m_record.conditionalEnum) return;
  if (const auto items = Make<IKXCondEnumCallback>(progid::kTreeCondEnumCallback)) {
    items->SetOCBGuiPtr(value.Get());
    Add(ObserverKind::ExtValidItems, id, items.Get(), [items] { items->SetOCBGuiPtr(nullptr); });
  }
}

void ItemBindings::AttachLabel() {
  if (Ended() || !m_session.labelModule) return;
  m_labelCallback = Make<IKXLabelCallback>(progid::kTreeLabelCallback);
  if (const auto label = m_labelCallback) {
    label->SetLabelModule(m_session.labelModule.Get());
    label->SetNavCtrlPtr(m_tree.Get());
    label->SetEntry(m_key.module, m_key.item, com::Bstr(m_record.id), m_session.channel);
  }
}

template <class Callback>
void ItemBindings::AttachRelay(const wchar_t* progId, ObserverKind kind, const std::wstring& id,
                               long handle) {
  const auto callback = Make<Callback>(progId);
  if (!callback) return;
  callback->SetEntry(m_key.module, m_key.item);
  callback->SetNavCtrlPtr(m_tree.Get());
  auto clear = [callback] { callback->SetNavCtrlPtr(nullptr); };
  Add(kind, id, callback.Get(), clear, handle);
}

void ItemBindings::Add(ObserverKind kind, const std::wstring& id, IUnknown* callback,
                       std::function<void()> clearCallback, long handle) {
  Binding& binding = m_bindings.emplace_back(kind);
  binding.id = id;
  binding.callback = callback;
  binding.clearCallback = std::move(clearCallback);
  binding.observer.SetItemHandle(m_session.channel, handle);
  Register(binding);
}

void ItemBindings::Register(Binding& binding) {
  if (Ended()) return;
  binding.observer.Attach(binding.id, m_session.manager.Get(), binding.callback.Get(), m_session.channel);
}

void ItemBindings::SwitchOn(std::optional<ObserverKind> only) {
  for (Binding& binding : m_bindings) {
    if (!Ended() && binding.kind == only.value_or(binding.kind))
      binding.observer.SwitchObserver(m_session.channel);
  }
}

void ItemBindings::Suspend() {
  for (Binding& binding : m_bindings) binding.observer.DisableAllObservers();
}

void ItemBindings::RereadValueType() {
  if (!m_valueCallback) return;
  m_valueCallback->SetEntry(com::Bstr(m_record.id), m_record.type, m_key.module, m_key.item,
                            m_session.model.Get());
}

void ItemBindings::Release() {
  m_released = true;
  Suspend();
  for (Binding& binding : m_bindings) {
    binding.observer.Disconnect();
    binding.clearCallback();
  }
  // Within reach of a Release inside the calls to the label module, which ends the request from there.
  if (const auto label = m_labelCallback) {
    label->SetLabelModule(nullptr);
    label->SetNavCtrlPtr(nullptr);
  }
  m_labelCallback.Reset();
  m_factories.reset();
}

}  // namespace frame
