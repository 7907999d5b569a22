// One observer registration with the SDK: one kind of fact about one item, on either channel.
//
// The SDK may notify inside Attach and while a channel is switched on, and that notification may disconnect
// or destroy this object. The registration ends with the object at the latest.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "dispbase/observer/ObserverKind.h"
#include "dispbase/observer/QVStatus.h"
#include "interfaces/Sdk.h"
#include "platform/com/Ptr.h"

namespace dispbase {

class CBaseDtmObject {
 public:
  explicit CBaseDtmObject(ObserverKind kind) : m_kind(kind) {}
  CBaseDtmObject(const CBaseDtmObject&) = delete;
  CBaseDtmObject& operator=(const CBaseDtmObject&) = delete;
  virtual ~CBaseDtmObject() = default;

  // Both take effect with the next Attach. The SDK gives the handle back with each notification.
  void SetKind(ObserverKind kind) { m_kind = kind; }
  void SetItemHandle(int channel, long handle);

  // Registers, switched off, in place of an earlier registration on that channel, whose item is kept.
  // The first manager and the first sink stay until Disconnect. S_FALSE while one of them is missing,
  // E_FAIL when the SDK refuses.
  HRESULT Attach(const std::wstring& id, IUnknown* manager, IUnknown* sink, int channel);
  // The same for an item that the caller has already, such as a DD menu. S_FALSE also without an item;
  // a refusal gives the SDK's own code.
  HRESULT AttachObject(IUnknown* item, IUnknown* manager, IUnknown* sink, int channel);

  // True when the channel was switched by this call. Switching on makes the SDK report the present state.
  bool EnableObserver(int channel);
  bool DisableObserver(int channel);
  void DisableAllObservers();
  // Makes the channel the only one that is on.
  void SwitchObserver(int channel);

  // Ends the registrations of both channels and forgets manager, sink and handles.
  virtual void Disconnect();

  bool IsAttached(int channel) const { return Find(channel) != nullptr; }

 protected:
  // The SDK's object for the item; null while the channel is not attached.
  com::Ptr<IUnknown> Item(int channel) const;

 private:
  struct Advice;

  Advice* Find(int channel) const { return IsChannel(channel) ? m_advices[channel].get() : nullptr; }
  bool KeepPartners(IUnknown* manager, IUnknown* sink);
  HRESULT Advise(const com::Ptr<IUnknown>& item, int channel);
  bool SetActive(int channel, bool active);

  ObserverKind m_kind;
  com::Ptr<ISDKManager> m_manager;
  com::Ptr<ISDKObserverCallback> m_sink;
  std::array<long, kChannelCount> m_handles{};
  std::array<std::shared_ptr<Advice>, kChannelCount> m_advices;
};

}  // namespace dispbase
