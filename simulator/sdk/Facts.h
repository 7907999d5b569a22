// The facts about every item on both channels, and the observers that are told of them.
// Any ID is an item. A fact that was never set is not reported, except that items start valid, readable,
// writable and with their popup enabled.
#pragma once

#include <compare>
#include <map>
#include <optional>
#include <set>

#include "interfaces/Sdk.h"
#include "simulator/sdk/Journal.h"

namespace sim {

// What one observer point reports.
struct Topic {
  std::wstring item;
  Fact fact = Fact::Value;
  int channel = kOffline;

  auto operator<=>(const Topic&) const = default;
  Call As(const char* operation) const { return {operation, item, channel, fact}; }
};

class Facts {
 public:
  explicit Facts(Journal& journal);

  // Stores the fact and tells its active observers, also when it did not change. Nothing makes it silent.
  void Set(const std::wstring& item, Fact fact, const std::optional<com::Variant>& value, int channel);
  std::optional<com::Variant> Get(const Topic& topic) const;
  // Hands the active observers exactly this VARIANT, however ill-formed, and stores nothing.
  void Send(const std::wstring& item, Fact fact, const VARIANT& value, int channel);

  // Whether a new observer is told the fact from inside Advise, before it is active.
  bool notifyInAdvise = false;

  // The operations of an observer point. The SDK tells `sink`, which stands for the product's `advised`.
  HRESULT Advise(const Topic& topic, long handle, ISDKObserverCallback* sink, long& cookie,
                 IUnknown* advised);
  HRESULT Activate(const Topic& topic, long cookie);
  HRESULT Deactivate(const Topic& topic, long cookie);
  HRESULT Unadvise(const Topic& topic, long cookie);

  // Both in the order in which the observers were advised.
  std::vector<Topic> Registered() const;
  std::vector<Topic> Active() const;
  // The product's objects that were advised for the registered observers, each once.
  std::vector<com::Ptr<IUnknown>> Sinks() const;
  void DropObservers();

 private:
  struct Observer {
    long handle;
    com::Ptr<ISDKObserverCallback> sink;
    com::Ptr<IUnknown> advised;
    bool active = false;
  };
  using Key = std::pair<Topic, long>;  // with the cookie

  HRESULT Check(const Call& call, const Key& key);
  void Report(const Key& key);
  void Notify(const Topic& topic, const VARIANT& value);

  Journal& m_journal;
  std::map<Topic, std::optional<com::Variant>> m_values;
  std::map<Key, Observer> m_observers;
  std::map<long, Topic> m_made;    // by cookie, so in the order of the advice
  std::map<Topic, long> m_rounds;  // how often each has been notified
  long m_lastCookie = 0;
};

}  // namespace sim
