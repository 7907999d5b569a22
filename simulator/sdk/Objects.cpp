/*
 * Implements the COM objects through which the product reaches the SDK: each turns its arguments
 * into a Call or a Topic and passes it to the facts, labels, processing or journal of the Sdk.
 * Sinks coming the other way are wrapped in NoticeSink, which marks the stack while the product is
 * being called. Items carry their ID and channel themselves, and CallOnItem reads them back
 * through a private interface. Advise, Register and RequestLabel compare the shutdown flag before
 * and after their work, and take back what they made if the product was shut down in between.
 */
#include "simulator/sdk/Objects.h"

#include "platform/com/Bstr.h"

// How the SDK knows its own items again.
struct ISimulatedItem : IUnknown {
  virtual sim::Call As(const char* operation) const = 0;
};
// Gives the interface the ID that com::Query asks for. An object that does not answer to it is
// refused by CallOnItem. The macro specialises a global template, so it has to stand outside the
// namespace and before the first query.
__CRT_UUID_DECL(ISimulatedItem, 0x5b0c7e52, 0x93d1, 0x4c0a, 0x8f, 0x6e, 0x21, 0x7d, 0x4a, 0xb3, 0x0e, 0x59)

namespace sim {
namespace {

class ItemObject : public com::Object<ISDKDDMenu, ISimulatedItem> {
 public:
  ItemObject(std::wstring id, int channel) : m_id(std::move(id)), m_channel(channel) {}
  Call As(const char* operation) const override { return {operation, m_id, m_channel}; }

 private:
  std::wstring m_id;
  int m_channel;
};

// Holds a counted reference, so the Sdk lives at least as long as any such object the product
// keeps.
template <class Interface>
class Part : public com::Object<Interface> {
 public:
  explicit Part(Sdk& sdk) : m_sdk(&sdk) {}

 protected:
  com::Ptr<Sdk> m_sdk;
};

// For an interface whose real ID we do not know: a query that works here would fail with a real SDK.
template <class Interface>
class Unqueryable : public Part<Interface> {
 public:
  using Part<Interface>::Part;

 private:
  void* FindInterface(REFIID iid) noexcept override {
    // Only the interface's own ID is refused; others, IUnknown among them, take the usual way.
    if (iid != __uuidof(Interface)) return Part<Interface>::FindInterface(iid);
    // FindInterface is noexcept, but recording the violation allocates memory and could throw,
    // hence the guard.
    com::Guard([&] { this->m_sdk->journal.Refuse({"QueryInterface"}, "the real ID is unknown"); });
    return nullptr;
  }
};

// What a call hands out does not stand when the product was shut down inside it, and the product is to give
// nothing back: the SDK takes it back itself, unseen.
template <class TakeBack>
void Quietly(Sdk& sdk, TakeBack takeBack) {
  Journal& journal = sdk.journal;
  // All three settings have to be set aside: otherwise taking back would run the hook, show in the
  // record and count as a call after Shutdown.
  const auto hook = std::exchange(journal.onCall, nullptr);
  const bool recording = std::exchange(journal.recording, false);
  journal.shutDown = false;
  takeBack();
  journal.onCall = hook;
  journal.recording = recording;
  // Set to true rather than restored, since the callers come here only once the product has been
  // shut down.
  journal.shutDown = true;
}

// Stands between the SDK and a sink of the product, so that the SDK knows when it is inside the product.
class NoticeSink : public com::Object<ISDKObserverCallback, ISDKLabelModuleCB> {
 public:
  // The sink is asked for both interfaces. One that it lacks leaves a null pointer, and the
  // methods of that interface then answer E_NOINTERFACE. Only the stack is kept, by plain
  // reference: a counted pointer to the Sdk would form a cycle, as its facts and labels hold this
  // object.
  NoticeSink(Sdk& sdk, IUnknown* sink, std::string what)
      : m_stack(sdk.stack),
        m_observer(com::Query<ISDKObserverCallback>(sink)),
        m_labels(com::Query<ISDKLabelModuleCB>(sink)),
        m_what(std::move(what)) {}

  STDMETHODIMP OnChange(long handle, VARIANT value) override {
    // The entry lasts until the product returns, so calls it makes from inside the notice are seen
    // as nested in it.
    const Stack::Entry entry(m_stack, Stack::Kind::Notice, m_what);
    return m_observer ? m_observer->OnChange(handle, value) : E_NOINTERFACE;
  }
  STDMETHODIMP Reserved1() override {
    const Stack::Entry entry(m_stack, Stack::Kind::Notice, m_what);
    return m_labels ? m_labels->Reserved1() : E_NOINTERFACE;
  }
  STDMETHODIMP OnLabel(long handle, BSTR label) override {
    const Stack::Entry entry(m_stack, Stack::Kind::Notice, m_what);
    return m_labels ? m_labels->OnLabel(handle, label) : E_NOINTERFACE;
  }

 private:
  Stack& m_stack;
  com::Ptr<ISDKObserverCallback> m_observer;
  com::Ptr<ISDKLabelModuleCB> m_labels;
  std::string m_what;
};

template <class Interface>
com::Ptr<Interface> Noticed(Sdk& sdk, Interface* sink, std::string what) {
  // Null has to stay null, or Facts::Advise and Labels::Register would see a wrapper and could not
  // refuse the missing sink.
  if (!sink) return nullptr;
  return com::Make<NoticeSink>(sdk, sink, std::move(what));
}

class ObserverPoint : public Unqueryable<ISDKObserverPoint> {
 public:
  ObserverPoint(Sdk& sdk, Topic topic) : Unqueryable(sdk), m_topic(std::move(topic)) {}

  STDMETHODIMP Advise(long handle, ISDKObserverCallback* sink, long* cookie) override {
    // Tested before anything is noted, because Facts::Advise writes to the cookie at once.
    if (!cookie) return E_POINTER;
    return GuardAlive([&] {
      // Names the notice on the stack: for the Unit of an item Level the text is "OnChange
      // Level:15".
      const auto noticed = Noticed(*m_sdk, sink, m_topic.As("OnChange").Text());
      // Read before the call, so that only a shutdown inside it counts. A call made after the
      // shutdown is noted as a violation by the journal and keeps its plain result.
      const bool open = !m_sdk->journal.shutDown;
      // Facts calls the wrapper, but also keeps the product's own pointer, which Sinks() reports.
      const HRESULT result = m_sdk->facts.Advise(m_topic, handle, noticed.Get(), *cookie, sink);
      if (!open || !m_sdk->journal.shutDown || *cookie == 0) return result;
      // The product was shut down inside this call: the registration does not stand, and nothing is to be
      // given back.
      Quietly(*m_sdk, [&] { m_sdk->facts.Unadvise(m_topic, std::exchange(*cookie, 0)); });
      // The caller's cookie is 0 by now, for which Facts::Check notes no violation.
      return E_ABORT;
    });
  }
  STDMETHODIMP Activate(long cookie) override {
    return GuardAlive([&] { return m_sdk->facts.Activate(m_topic, cookie); });
  }
  STDMETHODIMP Deactivate(long cookie) override {
    return GuardAlive([&] { return m_sdk->facts.Deactivate(m_topic, cookie); });
  }
  STDMETHODIMP Unadvise(long cookie) override {
    return GuardAlive([&] { return m_sdk->facts.Unadvise(m_topic, cookie); });
  }

 private:
  Topic m_topic;
};

class Observable : public Unqueryable<ISDKObservable> {
 public:
  Observable(Sdk& sdk, std::wstring id, int channel)
      : Unqueryable(sdk), m_id(std::move(id)), m_channel(channel) {}

  STDMETHODIMP GetObserverPoint(long kind, ISDKObserverPoint** point) override {
    return GuardAlive([&] {
      // Cleared first, so a failure code from the hook leaves the caller with null.
      com::Put(point, nullptr);
      // Any long is a valid Fact, as long is its underlying type. An unlisted kind therefore gets
      // a point too, which reports nothing until a value is set for it.
      const Topic topic{m_id, static_cast<Fact>(kind), m_channel};
      com::Check(m_sdk->journal.Note(topic.As("GetObserverPoint")));
      com::Put(point, com::Make<ObserverPoint>(*m_sdk, topic));
    });
  }

 private:
  std::wstring m_id;
  int m_channel;
};

class Environment : public Unqueryable<ISDKEnvironment> {
 public:
  using Unqueryable::Unqueryable;

  STDMETHODIMP GetLanguage(BSTR* language) override { return Tell("GetLanguage", m_sdk->language, language); }
  STDMETHODIMP GetDirectory(BSTR* path) override { return Tell("GetDirectory", m_sdk->directory, path); }
  STDMETHODIMP Reserved2() override { return m_sdk->RefuseReserved(); }
  STDMETHODIMP Reserved3() override { return m_sdk->RefuseReserved(); }
  STDMETHODIMP Reserved4() override { return m_sdk->RefuseReserved(); }
  STDMETHODIMP Reserved5() override { return m_sdk->RefuseReserved(); }
  STDMETHODIMP Reserved6() override { return m_sdk->RefuseReserved(); }

 private:
  HRESULT Tell(const char* operation, const std::wstring& text, BSTR* out) {
    return GuardAlive([&] {
      // A failure code from the hook ends the call here, before the text is handed out.
      com::Check(m_sdk->journal.Note({operation}));
      com::Put(out, text);
    });
  }
};

class DDProcessing : public Part<ISDKDDProcessing> {
 public:
  using Part::Part;

  STDMETHODIMP EnterMenu(IUnknown* menu, long) override {
    return GuardAlive(
        [&] { return m_sdk->processing.EnterMenu(CallOnItem(*m_sdk, "EnterMenu", menu), menu); });
  }
  STDMETHODIMP LeaveMenu(IUnknown* menu, long) override {
    return GuardAlive(
        [&] { return m_sdk->processing.LeaveMenu(CallOnItem(*m_sdk, "LeaveMenu", menu), menu); });
  }
  STDMETHODIMP BeginItem(IUnknown* menu, IUnknown* item, long) override {
    return GuardAlive([&] { return m_sdk->processing.BeginItem(InMenu("BeginItem", menu, item), menu); });
  }
  STDMETHODIMP EndItem(IUnknown* menu, IUnknown* item, long) override {
    return GuardAlive([&] { return m_sdk->processing.EndItem(InMenu("EndItem", menu, item), menu); });
  }
  STDMETHODIMP ProcessItem(IUnknown* menu, IUnknown* item, VARIANT value, ISDKAsyncStatus* status) override {
    return GuardAlive([&] {
      Call call = InMenu("ProcessItem", menu, item);
      // Carried in the Call, so that it shows in the text and Store can read it when the reply
      // runs.
      call.value = value;
      return m_sdk->processing.ProcessItem(call, menu, status);
    });
  }
  STDMETHODIMP Reserved1() override { return m_sdk->RefuseReserved(); }
  STDMETHODIMP Reserved2() override { return m_sdk->RefuseReserved(); }
  STDMETHODIMP Reserved3() override { return m_sdk->RefuseReserved(); }
  STDMETHODIMP Reserved4() override { return m_sdk->RefuseReserved(); }
  STDMETHODIMP Reserved5() override { return m_sdk->RefuseReserved(); }
  STDMETHODIMP Reserved6() override { return m_sdk->RefuseReserved(); }
  STDMETHODIMP Reserved7() override { return m_sdk->RefuseReserved(); }

 private:
  Call InMenu(const char* operation, IUnknown* menu, IUnknown* item) {
    const Call around = CallOnItem(*m_sdk, operation, menu);
    Call call = CallOnItem(*m_sdk, operation, item);
    // Set before the channels are compared, so that a violation names both, as in "BeginItem
    // Setup/Damping: menu and item are of different channels".
    call.menu = around.item;
    if (call.channel != around.channel) {
      throw com::Error(m_sdk->journal.Refuse(call, "menu and item are of different channels"));
    }
    return call;
  }
};

class LabelModule : public Part<ISDKLabelModule> {
 public:
  using Part::Part;

  STDMETHODIMP Register(ISDKLabelModuleCB* callback, BSTR context, long* cookie) override {
    if (!cookie) return E_POINTER;
    return GuardAlive([&] {
      const auto noticed = Noticed(*m_sdk, callback, "OnLabel");
      const bool open = !m_sdk->journal.shutDown;
      const HRESULT result = m_sdk->labels.Register(noticed.Get(), com::Text(context), *cookie);
      // Judged by the result and not by the cookie, which Labels::Register leaves untouched when
      // it fails.
      if (!open || !m_sdk->journal.shutDown || FAILED(result)) return result;
      Quietly(*m_sdk, [&] { m_sdk->labels.Unregister(*cookie); });
      return E_ABORT;
    });
  }
  STDMETHODIMP Unregister(long cookie) override {
    return GuardAlive([&] { return m_sdk->labels.Unregister(cookie); });
  }
  STDMETHODIMP Cancel(long requestCookie) override {
    return GuardAlive([&] { return m_sdk->labels.Cancel(requestCookie); });
  }
  STDMETHODIMP RequestLabel(long cookie, long flag, BSTR name, BSTR, BSTR, long handle,
                            long* requestCookie) override {
    if (!requestCookie) return E_POINTER;
    return GuardAlive([&] {
      const Call call = CallByFlag(*m_sdk, "RequestLabel", flag, name);
      const bool open = !m_sdk->journal.shutDown;
      const HRESULT result = m_sdk->labels.Request(call, cookie, handle, *requestCookie);
      if (!open || !m_sdk->journal.shutDown || FAILED(result)) return result;
      // The reply for this request has already been given to m_replies, but Answer no longer finds
      // the request and stays silent.
      Quietly(*m_sdk, [&] { m_sdk->labels.Cancel(*requestCookie); });
      return E_ABORT;
    });
  }
};

}  // namespace

// Each call makes a new object, even for the same ID. Since Processing compares menus by object, a
// menu must be left with the object with which it was entered.
com::Ptr<IUnknown> MakeItem(const std::wstring& id, int channel) {
  return com::Make<ItemObject>(id, channel)->Unknown();
}

com::Ptr<ISDKObservable> MakeObservable(Sdk& sdk, const std::wstring& id, int channel) {
  return com::Make<Observable>(sdk, id, channel);
}

com::Ptr<ISDKEnvironment> MakeEnvironment(Sdk& sdk) { return com::Make<Environment>(sdk); }

com::Ptr<ISDKDDProcessing> MakeProcessing(Sdk& sdk) { return com::Make<DDProcessing>(sdk); }

com::Ptr<ISDKLabelModule> MakeLabelModule(Sdk& sdk) { return com::Make<LabelModule>(sdk); }

Call CallByFlag(Sdk& sdk, const char* operation, long flag, const wchar_t* id) {
  // The flag runs against the channel constants: 1 means kOffline, which is 0, and 0 means
  // kOnline, which is 1. Another flag, such as 2, gets kOnline only so that the violation can name
  // the ID; the next line then throws.
  const Call call{operation, com::Text(id), flag == 1 ? kOffline : kOnline};
  if (flag != 0 && flag != 1) throw com::Error(sdk.journal.Refuse(call, "the flag names no channel"));
  return call;
}

Call CallOnItem(Sdk& sdk, const char* operation, IUnknown* item) {
  const auto own = com::Query<ISimulatedItem>(item);
  // The violation names the operation alone, since a foreign object has no ID to give.
  if (!own) throw com::Error(sdk.journal.Refuse({operation}, "not an item of this SDK"));
  return own->As(operation);
}

}  // namespace sim
