/*
 * Puts recording controls in place of the real ones for as long as a Probes object lives. Its
 * constructor registers a class factory for each of three controls, and each Probe made there
 * enters itself in the list of living ones. Calls noted by a probe pass through Record, which
 * stores them as text and lets the test's hook choose the result.
 */
#include "tests/displaydlg/Probe.h"

#include <gtest/gtest.h>

#include "interfaces/ProgIds.h"
#include "platform/text/Encoding.h"

namespace displaydlg_test {
namespace {

class Factory : public com::Object<IClassFactory> {
 public:
  explicit Factory(Probes& probes) : m_probes(probes) {}
  STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** result) override {
    return com::Make<Probe>(m_probes)->QueryInterface(iid, result);
  }
  STDMETHODIMP LockServer(BOOL) override { return S_OK; }

 private:
  Probes& m_probes;
};

}  // namespace

Probes::Probes() {
  for (const wchar_t* name : {progid::kStaticDisplay, progid::kEditDisplay, progid::kModuleDisplay}) {
    CLSID clsid;
    com::Check(CLSIDFromProgID(name, &clsid));
    // One registered factory serves any number of creations. The cookie is written straight into
    // the new vector element, whose address is needed during this call alone.
    com::Check(CoRegisterClassObject(clsid, com::Make<Factory>(*this)->Unknown(), CLSCTX_INPROC_SERVER,
                                     REGCLS_MULTIPLEUSE, &m_cookies.emplace_back()));
  }
}

Probes::~Probes() {
  for (const DWORD cookie : m_cookies) CoRevokeClassObject(cookie);
  // Probes point back to this object, so dialogs that use them must be destroyed first. The
  // fixture declares its display after its probes for that reason.
  EXPECT_EQ(living.size(), 0u);
}

Probe* Probes::Find(const std::wstring& id) const {
  for (Probe* probe : living) {
    // A replaced control can still be alive through a remaining reference; it must not be mistaken
    // for its successor.
    if (probe->id == id && !probe->disconnected) return probe;
  }
  return nullptr;
}

Probe::Probe(Probes& probes) : CBaseDisplayCtrl(CLSID_NULL), m_probes(probes) {
  probes.living.push_back(this);
}

Probe::~Probe() { std::erase(m_probes.living, this); }

HRESULT Probe::Record(std::string call, const std::vector<com::Variant>& arguments) {
  for (const com::Variant& argument : arguments) {
    // An empty variant becomes "-" and one without a text form "?". An empty string adds just the
    // blank.
    call += " " + (argument.vt == VT_EMPTY ? "-" : text::ToUtf8(com::ToText(argument).value_or(L"?")));
  }
  EXPECT_FALSE(disconnected) << call;
  m_calls.push_back(call);
  // The copy keeps the running function alive if the hook is exchanged during the call. The call
  // is stored before the hook runs, and no member is used after it.
  const auto hook = m_probes.onCall;
  return hook ? hook(*this, call) : S_OK;
}

STDMETHODIMP Probe::SetBaseDisplayDlg(IUnknown* container) {
  CBaseDisplayCtrl::SetBaseDisplayDlg(container);
  return Note("SetBaseDisplayDlg");
}

STDMETHODIMP Probe::SetType(long parType, long varType, long controlType) {
  CBaseDisplayCtrl::SetType(parType, varType, controlType);
  return Note("SetType", parType, varType, controlType);
}

STDMETHODIMP Probe::SetHandlingType(VARIANT value) {
  EXPECT_EQ(value.vt, VT_UI4);
  handling = value.lVal;
  return Note("SetHandlingType", value);
}

HRESULT Probe::Connect(const dispbase::VariableInfo& info) {
  // ID and count are set before the call is noted, so a hook can already find the probe by its ID
  // and see which connection this is.
  id = info.parameter.id;
  ++m_probes.connections[id];
  return Note("SetVariableInfo", id, Channel());
}

STDMETHODIMP Probe::GetDimension(long* label, long* value, long* unit, long* height) {
  // Enters the default size on the first request and leaves a size set by the test alone. The
  // request is not noted, so it appears in no list of calls.
  const auto size = m_probes.sizes.try_emplace(id, 80, 100, 0, 20).first->second;
  return dispbase::PutDimension(size, label, value, unit, height);
}

STDMETHODIMP Probe::Disconnect() {
  // It may come inside a call, when the SDK asks for it there: nothing is to be registered after it.
  Note("Disconnect");
  // Set after the call is noted, since Record fails the test for any call on a disconnected probe.
  disconnected = true;
  return CBaseDisplayCtrl::Disconnect();
}

}  // namespace displaydlg_test
