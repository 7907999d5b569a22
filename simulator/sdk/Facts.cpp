/*
 * Keeps one value per item, fact and channel, and tells the observers of a topic when it is set.
 * Set stores first and then hands over to Send, which picks the topics, and Notify walks the
 * observers of one topic. An observer gets its cookie from Advise, hears the present value on
 * Activate, and then each new one until Deactivate or Unadvise. Sinks and the journal's hook may
 * call back into this class, so an observer is copied or looked up again around such calls. The
 * maps m_made and m_observers hold the same cookies and must change together.
 */
#include "simulator/sdk/Facts.h"

#include "platform/com/Table.h"

namespace sim {
namespace {

std::vector<int> Channels(int channel) {
  return channel == kBothChannels ? std::vector{kOffline, kOnline} : std::vector{channel};
}

// A status is either a list that starts with the state number or the bare number. What does not
// read as a list, or is an empty one, comes back unchanged.
com::Variant StateNumber(const com::Variant& status) {
  const auto parts = com::ReadList<com::Variant>(status);
  return parts && !parts->empty() ? parts->front() : status;
}

}  // namespace

Facts::Facts(Journal& journal) : m_journal(journal) {
  constexpr long kSpecialist = 3;
  Set(kAnyItem, Fact::Validity, com::Variant(true), kBothChannels);
  Set(kAnyItem, Fact::Handling, com::Variant(kReadable | kWritable), kBothChannels);
  Set(kAnyItem, Fact::PopupState, com::Variant(1), kBothChannels);
  Set(kUserLevel, Fact::Value, com::Variant(kSpecialist), kBothChannels);
  Set(kLockState, Fact::Value, com::Variant(0), kBothChannels);
  Set(kDisabledFunctions, Fact::Value, com::Variant(L""), kBothChannels);
  Set(kCommunicationStatus, Fact::Value, com::Variant(0), kBothChannels);
}

// With kBothChannels both channels are stored before anybody is told, so a sink that reads back
// sees the new value on either. An empty optional is stored too, not erased: Get then finds the
// entry and returns nothing, where a missing entry would fall back to kAnyItem.
void Facts::Set(const std::wstring& item, Fact fact, const std::optional<com::Variant>& value, int channel) {
  for (int each : Channels(channel)) m_values[{item, fact, each}] = value;
  if (value) Send(item, fact, *value, channel);
  if (fact == Fact::Status) {
    // Runs after the observers of Status were told, and replaces a PlainStatus set earlier. One
    // set later stands until the next Status.
    Set(item, Fact::PlainStatus, value ? std::optional(StateNumber(*value)) : std::nullopt, channel);
  }
}

std::optional<com::Variant> Facts::Get(const Topic& topic) const {
  auto found = m_values.find(topic);
  if (found == m_values.end()) found = m_values.find({kAnyItem, topic.fact, topic.channel});
  return found == m_values.end() ? std::nullopt : found->second;
}

void Facts::Send(const std::wstring& item, Fact fact, const VARIANT& value, int channel) {
  for (int each : Channels(channel)) {
    if (item != kAnyItem) {
      Notify({item, fact, each}, value);
      continue;
    }
    // Active() lists a topic once for each of its observers, while Notify reaches all of them.
    // Without this set, two observers of one topic would each hear the value twice.
    std::set<Topic> told;
    for (const Topic& topic : Active()) {
      if (topic.fact != fact || topic.channel != each || m_values.contains(topic)) continue;
      if (told.insert(topic).second) Notify(topic, value);
    }
  }
}

// Each notification may end or add observers, so the next one is looked up afresh. Those added meanwhile
// have been told by their activation, and after a newer value nobody must hear the older one.
void Facts::Notify(const Topic& topic, const VARIANT& value) {
  // Cookies only rise, so an observer added by a sink lies beyond this key. If the last cookie is
  // 7, a new observer gets 8 and the loop ends before it.
  const Key last{topic, m_lastCookie};
  // The reference survives insertions into the map. If a sink sets a newer value during round 4,
  // the nested call runs round 5 to its end, and the outer loop then stops because 4 is no longer
  // the latest.
  long& latestRound = m_rounds[topic];
  const long round = ++latestRound;
  for (Key key{topic, 0}; round == latestRound;) {
    const auto next = m_observers.upper_bound(key);
    if (next == m_observers.end() || next->first > last) return;
    key.second = next->first.second;
    // The copy holds the sink while OnChange runs, even if the sink ends its own registration
    // there.
    if (const Observer observer = next->second; observer.active) {
      observer.sink->OnChange(observer.handle, value);
    }
  }
}

void Facts::Report(const Key& key) {
  const Observer observer = m_observers.at(key);
  if (const auto value = Get(key.first)) observer.sink->OnChange(observer.handle, *value);
}

HRESULT Facts::Advise(const Topic& topic, long handle, ISDKObserverCallback* sink, long& cookie,
                      IUnknown* advised) {
  const Call call = topic.As("Advise");
  // A failed Advise leaves 0, which is never given as a cookie.
  cookie = 0;
  com::Check(m_journal.Note(call));
  if (!sink) return m_journal.Refuse(call, "no sink");
  cookie = ++m_lastCookie;
  m_observers[{topic, cookie}] = {handle, sink, advised};
  m_made[cookie] = topic;
  if (notifyInAdvise) Report({topic, cookie});
  return S_OK;
}

HRESULT Facts::Check(const Call& call, const Key& key) {
  // What a failed Advise left its caller with.
  if (key.second == 0) return E_INVALIDARG;
  return m_observers.contains(key) ? S_OK : m_journal.Refuse(call, "unknown cookie");
}

HRESULT Facts::Activate(const Topic& topic, long cookie) {
  const Call call = topic.As("Activate");
  com::Check(Check(call, {topic, cookie}));
  com::Check(m_journal.Note(call));
  // The hook may have made the observer leave.
  if (const auto found = m_observers.find({topic, cookie}); found != m_observers.end()) {
    found->second.active = true;
    Report({topic, cookie});
  }
  return S_OK;
}

HRESULT Facts::Deactivate(const Topic& topic, long cookie) {
  const Call call = topic.As("Deactivate");
  com::Check(Check(call, {topic, cookie}));
  // A failure code from the hook is returned, but the observer falls silent all the same.
  const HRESULT result = m_journal.Note(call);
  if (const auto found = m_observers.find({topic, cookie}); found != m_observers.end()) {
    found->second.active = false;
  }
  return result;
}

HRESULT Facts::Unadvise(const Topic& topic, long cookie) {
  const Call call = topic.As("Unadvise");
  com::Check(Check(call, {topic, cookie}));
  const HRESULT result = m_journal.Note(call);
  // Out of the maps before the sink is released, which may end further observers.
  m_made.erase(cookie);
  const auto ended = m_observers.extract({topic, cookie});
  return result;
}

std::vector<Topic> Facts::Registered() const {
  std::vector<Topic> topics;
  for (const auto& [cookie, topic] : m_made) topics.push_back(topic);
  return topics;
}

std::vector<Topic> Facts::Active() const {
  std::vector<Topic> topics;
  for (const auto& [cookie, topic] : m_made) {
    // Throws for a cookie that has no observer, so no outside code may run between changes to the
    // two maps.
    if (m_observers.at({topic, cookie}).active) topics.push_back(topic);
  }
  return topics;
}

std::vector<com::Ptr<IUnknown>> Facts::Sinks() const {
  std::set<IUnknown*> seen;
  std::vector<com::Ptr<IUnknown>> sinks;
  for (const auto& [key, observer] : m_observers) {
    if (seen.insert(observer.advised.Get()).second) sinks.push_back(observer.advised);
  }
  return sinks;
}

void Facts::DropObservers() {
  m_made.clear();
  // The member is empty before the sinks are released at the end of the scope. m_lastCookie goes
  // on counting, so an old cookie never fits a new observer.
  const auto dropped = std::exchange(m_observers, {});
}

}  // namespace sim
