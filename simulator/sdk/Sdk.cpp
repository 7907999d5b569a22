#include "simulator/sdk/Sdk.h"

#include <algorithm>

#include "platform/com/Bstr.h"
#include "platform/text/Encoding.h"
#include "simulator/sdk/Objects.h"

namespace sim {

void Sdk::Fail(const std::string& call, HRESULT code) {
  journal.onCall = [=, earlier = journal.onCall](const Call& made) {
    if (made.operation == call || made.Text() == call) return code;
    return earlier ? earlier(made) : S_OK;
  };
}

HRESULT Sdk::Initialize(ISDKModule& module, const std::wstring& moduleId, long functionId,
                        const std::wstring& initString) {
  const auto identity = com::Query<IUnknown>(&module);
  if (std::ranges::find(m_openModules, identity.Get()) == m_openModules.end()) {
    m_openModules.push_back(identity.Get());
  }
  journal.shutDown = false;
  return Tell("Initialize", [&] {
    return module.Initialize(com::Bstr(moduleId), functionId, com::Bstr(initString), Unknown());
  });
}

HRESULT Sdk::Shutdown(ISDKModule& module) {
  ++m_shutdowns;
  const HRESULT result = CleanUp("Shutdown", [&] { return module.Shutdown(); });
  std::erase(m_openModules, com::Query<IUnknown>(&module).Get());
  // A Shutdown that the SDK asks for inside another has returned only when the outer one has.
  journal.shutDown = --m_shutdowns == 0 && m_openModules.empty();
  return result;
}

HRESULT Sdk::SetConnectionStatus(ISDKModule& module, long status, const std::wstring& busId) {
  return CleanUp("OnConnectionStatusChange",
                 [&] { return module.OnConnectionStatusChange(com::Bstr(busId), status); });
}

HRESULT Sdk::LockGUI(ISDKModule& module, bool locked) {
  return locked ? CleanUp("LockGUI", [&] { return module.LockGUI(); })
                : Tell("UnlockGUI", [&] { return module.UnlockGUI(); });
}

HRESULT Sdk::SetLanguage(ISDKModule& module, const std::wstring& language) {
  return Tell("SetLanguage", [&] { return module.SetLanguage(com::Bstr(language)); });
}

com::Ptr<IUnknown> Sdk::Item(const std::wstring& id, int channel) { return MakeItem(id, channel); }

com::Ptr<ISDKDDProcessing> Sdk::DDProcessing() { return MakeProcessing(*this); }

std::vector<std::string> Sdk::TakeWrites() {
  std::vector<std::string> writes;
  for (const Call& call : journal.Calls()) {
    if (call.operation == "ProcessItem")
      writes.push_back(text::ToUtf8(call.item) + " " + Describe(call.value));
  }
  journal.TakeCalls();
  return writes;
}

std::vector<Fact> Sdk::Observed(const std::wstring& item, int channel) const {
  std::vector<Fact> kinds;
  for (const Topic& topic : facts.Active()) {
    if (topic.item == item && topic.channel == channel) kinds.push_back(topic.fact);
  }
  return kinds;
}

std::vector<std::string> Sdk::Leftovers() const {
  std::vector<std::string> left(labels.Clients(), "Register");
  for (const Topic& topic : facts.Registered()) left.push_back(topic.As("Advise").Text());
  for (const Call& call : processing.EnteredMenus()) left.push_back(call.Text());
  for (const Call& call : processing.BegunItems()) left.push_back(call.Text());
  return left;
}

std::vector<std::string> Sdk::Close() {
  std::vector<std::string> faults = journal.TakeViolations();
  for (const std::string& call : Leftovers()) faults.push_back(call + ": never ended");
  journal.onCall = nullptr;
  processing.onDone = nullptr;
  replies.Drop();
  facts.DropObservers();
  labels.DropClients();
  return faults;
}

HRESULT Sdk::RefuseReserved() noexcept {
  return com::Guard([&] { return journal.Refuse({"Reserved"}, "not to be called"); });
}

STDMETHODIMP Sdk::GetItem(long flag, BSTR id, IUnknown** item) {
  return GuardAlive([&] {
    com::Put(item, nullptr);
    const Call call = CallByFlag(*this, "GetItem", flag, id);
    com::Check(journal.Note(call));
    com::Put(item, MakeItem(call.item, call.channel));
  });
}

STDMETHODIMP Sdk::GetObservable(IUnknown* item, ISDKObservable** observable) {
  return GuardAlive([&] {
    com::Put(observable, nullptr);
    const Call call = CallOnItem(*this, "GetObservable", item);
    com::Check(journal.Note(call));
    com::Put(observable, MakeObservable(*this, call.item, call.channel));
  });
}

STDMETHODIMP Sdk::CallFunction(BSTR functionId, ISDKAsyncStatus* status) {
  return GuardAlive([&] {
    const Call call{"CallFunction", com::Text(functionId)};
    if (call.item != kLabelModuleFunction) return processing.CallFunction(call, status, com::Variant(true));
    const com::Ptr<IDispatch> module = MakeLabelModule(*this);
    return processing.CallFunction(call, status, com::Variant(module.Get()));
  });
}

STDMETHODIMP Sdk::RequestClose(BSTR moduleId, long* answer) {
  return GuardAlive([&] {
    constexpr long kPreset = 4;
    const Call call{"RequestClose", com::Text(moduleId)};
    return answer && *answer == kPreset ? journal.Note(call)
                                        : journal.Refuse(call, "the answer is not preset");
  });
}

STDMETHODIMP Sdk::GetEnvironment(ISDKEnvironment** environment) {
  return GuardAlive([&] {
    com::Put(environment, nullptr);
    com::Check(journal.Note({"GetEnvironment"}));
    com::Put(environment, MakeEnvironment(*this));
  });
}

STDMETHODIMP Sdk::GetDDProcessing(ISDKDDProcessing** result) {
  return GuardAlive([&] {
    com::Put(result, nullptr);
    com::Check(journal.Note({"GetDDProcessing"}));
    com::Put(result, DDProcessing());
  });
}

STDMETHODIMP Sdk::CanShowHelp(VARIANT_BOOL* allowed) {
  return GuardAlive([&] {
    com::Check(journal.Note({"CanShowHelp"}));
    com::Put(allowed, helpAllowed ? VARIANT_TRUE : VARIANT_FALSE);
  });
}

}  // namespace sim
