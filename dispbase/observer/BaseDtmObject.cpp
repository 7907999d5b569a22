#include "dispbase/observer/BaseDtmObject.h"

#include "platform/com/Bstr.h"

namespace dispbase {

struct CBaseDtmObject::Advice {
  ~Advice() {
    if (cookie != 0) point->Unadvise(cookie);
  }

  com::Ptr<IUnknown> item;
  com::Ptr<ISDKObservable> observable;
  com::Ptr<ISDKObserverPoint> point;
  long cookie = 0;
  bool active = false;
};

void CBaseDtmObject::SetItemHandle(int channel, long handle) {
  if (IsChannel(channel)) m_handles[channel] = handle;
}

bool CBaseDtmObject::KeepPartners(IUnknown* manager, IUnknown* sink) {
  com::Guard([&] {
    if (!m_manager) m_manager = com::Query<ISDKManager>(manager);
    if (!m_sink) m_sink = com::Query<ISDKObserverCallback>(sink);
  });
  return m_manager && m_sink;
}

HRESULT CBaseDtmObject::Attach(const std::wstring& id, IUnknown* manager, IUnknown* sink, int channel) {
  if (!KeepPartners(manager, sink)) return S_FALSE;
  if (!IsChannel(channel)) return E_FAIL;
  com::Ptr<IUnknown> item = Item(channel);
  if (!item && FAILED(m_manager->GetItem(ItemFlag(channel), com::Bstr(id), item.Put()))) return E_FAIL;
  return item && Advise(item, channel) == S_OK ? S_OK : E_FAIL;
}

HRESULT CBaseDtmObject::AttachObject(IUnknown* item, IUnknown* manager, IUnknown* sink, int channel) {
  if (!KeepPartners(manager, sink) || !IsChannel(channel)) return S_FALSE;
  const com::Ptr<IUnknown> observed = IsAttached(channel) ? Item(channel) : item;
  return observed ? Advise(observed, channel) : S_FALSE;
}

HRESULT CBaseDtmObject::Advise(const com::Ptr<IUnknown>& item, int channel) {
  const auto manager = m_manager;
  const auto sink = m_sink;
  if (!manager) return E_FAIL;  // disconnected while the item was looked up
  // Disconnect may come inside each call, ending the earlier registration too, and then nothing more is
  // registered.
  const auto disconnected = [&] { return m_manager != manager; };
  m_advices[channel].reset();
  if (disconnected()) return E_FAIL;

  const auto advice = std::make_shared<Advice>();
  advice->item = item;
  HRESULT result = manager->GetObservable(item.Get(), advice->observable.Put());
  if (SUCCEEDED(result) && advice->observable && !disconnected()) {
    result = advice->observable->GetObserverPoint(static_cast<long>(m_kind), advice->point.Put());
  }
  if (FAILED(result)) return result;
  if (!advice->point || disconnected()) return E_FAIL;

  // If a notification ends this object meanwhile, our reference is the last, and gives the cookie back.
  m_advices[channel] = advice;
  advice->point->Advise(m_handles[channel], sink.Get(), &advice->cookie);
  return S_OK;
}

bool CBaseDtmObject::SetActive(int channel, bool active) {
  Advice* advice = Find(channel);
  if (!advice || advice->cookie == 0 || advice->active == active) return false;
  advice->active = active;
  const auto point = advice->point;
  active ? point->Activate(advice->cookie) : point->Deactivate(advice->cookie);
  return true;
}

bool CBaseDtmObject::EnableObserver(int channel) { return SetActive(channel, true); }

bool CBaseDtmObject::DisableObserver(int channel) { return SetActive(channel, false); }

void CBaseDtmObject::DisableAllObservers() {
  DisableObserver(kOfflineChannel);
  DisableObserver(kOnlineChannel);
}

void CBaseDtmObject::SwitchObserver(int channel) {
  if (const Advice* advice = Find(channel); advice && advice->active) return;
  DisableAllObservers();
  EnableObserver(channel);
}

void CBaseDtmObject::Disconnect() {
  // Taken out first: the sink may hold the last reference to our owner.
  const auto sink = std::move(m_sink);
  const auto manager = std::move(m_manager);
  m_handles = {};
  // One at a time, each out of reach only while it ends: Disconnect may come again inside the call, and ends
  // the others then.
  for (auto& advice : m_advices) std::exchange(advice, nullptr).reset();
}

com::Ptr<IUnknown> CBaseDtmObject::Item(int channel) const {
  const Advice* advice = Find(channel);
  return advice ? advice->item : nullptr;
}

}  // namespace dispbase
