// A device SDK without a device, for the tests and the host program. It is strict: it records each call,
// and notes as a violation whatever a real one need not put up with.
//
//   const auto sdk = com::Make<sim::Sdk>();              // sdk->Unknown() is the SDK manager
//   sdk->Set(L"Level", 4.2);
//   sdk->Set(L"Level", sim::Fact::Ranges, sim::Ranges({{0, 30}}));
//   sdk->replies.timing = sim::Timing::Later;            // ... then sdk->replies.Deliver()
//   sdk->processing.outcome = sim::Outcome::Failure;
//   sdk->Fail("GetObserverPoint Level:30");              // or any sdk->journal.onCall
//   sdk->TakeWrites();                                   // {"Damping R8 1.5"}
//   sdk->Shutdown(*module);                              // afterwards, any call is a fault
#pragma once

#include "platform/com/Object.h"
#include "simulator/sdk/Labels.h"
#include "simulator/sdk/Processing.h"

namespace sim {

// The function whose result is the label module.
inline constexpr wchar_t kLabelModuleFunction[] = L"LabelModule";

class Sdk : public com::Object<ISDKManager, ISDKLinkHandler> {
 public:
  Journal journal;
  Replies replies;
  Stack stack;
  Facts facts{journal};
  Processing processing{journal, facts, replies, stack};
  Labels labels{journal, replies};

  std::wstring directory;
  std::wstring language = L"en";
  bool helpAllowed = true;

  // The value is a VARIANT, or anything that a com::Variant is made from.
  template <class T>
  void Set(const std::wstring& item, Fact fact, const T& value, int channel = kBothChannels) {
    facts.Set(item, fact, com::Variant(value), channel);
  }
  template <class T>
  void Set(const std::wstring& item, const T& value) {
    Set(item, Fact::Value, value);
  }
  // From now on nothing is reported of that fact.
  void Silence(const std::wstring& item, Fact fact) { facts.Set(item, fact, std::nullopt, kBothChannels); }
  // Hands the active observers exactly this VARIANT, and stores nothing.
  void Send(const std::wstring& item, Fact fact, const VARIANT& value, int channel = kBothChannels) {
    facts.Send(item, fact, value, channel);
  }
  // The SDK's own requests to a module of the product. The clean-ups, Shutdown, OnConnectionStatusChange and
  // LockGUI, may come from inside any call, and the product may end there what it has begun; it begins
  // nothing there. Inside the other requests, as inside a notice, it calls no DD-processing at all.
  // Once Shutdown has returned to the last module that was initialized here, every call into the SDK is a
  // fault, until a module is initialized again.
  HRESULT Initialize(ISDKModule& module, const std::wstring& moduleId, long functionId,
                     const std::wstring& initString);
  HRESULT SetConnectionStatus(ISDKModule& module, long status, const std::wstring& busId = L"Bus");
  // LockGUI, or UnlockGUI, which is no clean-up.
  HRESULT LockGUI(ISDKModule& module, bool locked);
  HRESULT SetLanguage(ISDKModule& module, const std::wstring& language);
  HRESULT Shutdown(ISDKModule& module);
  // Runs `request` as a clean-up that the SDK asks for.
  template <class Request>
  auto CleanUp(const char* what, Request&& request) {
    const Stack::Entry entry(stack, Stack::Kind::CleanUp, what);
    return request();
  }
  // Runs `request` as any other call of the SDK into a module of the product.
  template <class Request>
  auto Tell(const char* what, Request&& request) {
    const Stack::Entry entry(stack, Stack::Kind::Notice, what);
    return request();
  }

  // Adds to the hook: fails every call with that text, or that operation.
  void Fail(const std::string& call, HRESULT code = E_FAIL);

  // What GetItem and GetDDProcessing hand out, without a record. Every item also serves as a DD menu.
  com::Ptr<IUnknown> Item(const std::wstring& id, int channel);
  com::Ptr<ISDKDDProcessing> DDProcessing();

  // The ProcessItem calls, as "Damping R8 1.5" or "RunSelfTest EMPTY". Empties the record of all calls.
  std::vector<std::string> TakeWrites();
  // The kinds under which the item has an active observer on that channel, in the order of their advice.
  std::vector<Fact> Observed(const std::wstring& item, int channel) const;
  // Observers, label clients, entered menus and begun items: empty when every user has cleaned up.
  std::vector<std::string> Leftovers() const;
  // Lets go of every sink, which may be keeping the SDK alive in turn. Returns violations and leftovers.
  std::vector<std::string> Close();

  // ISDKManager
  STDMETHODIMP Reserved1() override { return RefuseReserved(); }
  STDMETHODIMP GetObservable(IUnknown* item, ISDKObservable** observable) override;
  STDMETHODIMP CallFunction(BSTR functionId, ISDKAsyncStatus* status) override;
  STDMETHODIMP RequestClose(BSTR moduleId, long* answer) override;
  STDMETHODIMP GetEnvironment(ISDKEnvironment** environment) override;
  STDMETHODIMP GetDDProcessing(ISDKDDProcessing** result) override;
  STDMETHODIMP GetItem(long flag, BSTR id, IUnknown** item) override;

  // ISDKLinkHandler
  STDMETHODIMP CanShowHelp(VARIANT_BOOL* allowed) override;

  // The answer of every operation whose arguments we do not know.
  HRESULT RefuseReserved() noexcept;

 private:
  std::vector<IUnknown*> m_openModules;  // identities only: the SDK does not keep them alive
  int m_shutdowns = 0;                   // under way
};

}  // namespace sim
