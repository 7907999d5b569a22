#include "tests/bars/SpyFields.h"

#include <sstream>

#include "dispbase/control/BaseDisplayCtrl.h"
#include "interfaces/ModuleDisplay.h"
#include "interfaces/StaticDisplay.h"
#include "platform/text/Encoding.h"
#include "simulator/sdk/Fact.h"

namespace bars_test {
namespace {

std::string Narrow(const wchar_t* text) { return "'" + text::ToUtf8(text) + "'"; }

class SpyField : public dispbase::WithOwnInterface<dispbase::CBaseDisplayCtrl, IStaticDisplayCtrl> {
 public:
  SpyField(SpyFields& spy, REFCLSID clsid)
      : WithOwnInterface(clsid), m_spy(spy), m_isModule(clsid == __uuidof(ModuleCtrl)) {
    ++m_spy.alive;
  }
  ~SpyField() override { --m_spy.alive; }

  STDMETHODIMP GetDimension(long* label, long* value, long* unit, long* height) override {
    return dispbase::PutDimension(m_spy.size, label, value, unit, height);
  }
  STDMETHODIMP SetLayout(long label, long value, long unit) override {
    return Note("SetLayout", label, value, unit);
  }
  STDMETHODIMP SetType(long origin, long type, long control) override {
    return Note("SetType", origin, type, control);
  }
  STDMETHODIMP SetModuleID(BSTR id) override { return Note("SetModuleID", Narrow(id)); }
  STDMETHODIMP SetFunctionID(int id) override { return Note("SetFunctionID", id); }
  STDMETHODIMP SetState(VARIANT state) override { return Note("SetState", sim::Describe(state)); }
  STDMETHODIMP SetIsDeviceStatus(long is) override { return Note("SetIsDeviceStatus", is); }
  STDMETHODIMP SetBaseDisplayDlg(IUnknown* header) override {
    return Note("SetBaseDisplayDlg", IsHeader(header));
  }
  STDMETHODIMP SetFontInfo(VARIANT, VARIANT, VARIANT, VARIANT height, VARIANT weight, VARIANT,
                           VARIANT) override {
    return Note("SetFontInfo", sim::Describe(height), sim::Describe(weight));
  }
  STDMETHODIMP EnableObservers(int channel) override { return Note("EnableObservers", channel); }
  STDMETHODIMP DisplayActivation(long active) override { return Note("DisplayActivation", active); }
  STDMETHODIMP OnLanguageIDChange(IUnknown* model) override {
    return Note("OnLanguageIDChange", model != nullptr);
  }
  STDMETHODIMP LockGUI() override { return Note("LockGUI"); }
  STDMETHODIMP UnlockGUI() override { return Note("UnlockGUI"); }
  STDMETHODIMP Disconnect() override { return Note("Disconnect", Narrow(ui::Text(Handle()).c_str())); }

  STDMETHODIMP SetStatePosition(int position) override { return Note("SetStatePosition", position); }
  STDMETHODIMP ModifyStyleStatic(unsigned long add, unsigned long, unsigned int) override {
    return Note("ModifyStyleStatic", add);
  }
  STDMETHODIMP SetInHeader(long in, IUnknown* header) override {
    return Note("SetInHeader", in, IsHeader(header));
  }
  STDMETHODIMP SetStatusVarRef(BSTR id) override { return Note("SetStatusVarRef", Narrow(id)); }

 private:
  static bool IsHeader(IUnknown* object) { return static_cast<bool>(com::Query<IBaseDisplayDlg>(object)); }

  HRESULT Connect(const dispbase::VariableInfo& info) override {
    const auto& parameter = info.parameter;
    return Note("SetVariableInfo", Narrow(parameter.id.c_str()), Narrow(parameter.labelRef.c_str()),
                Narrow(parameter.legend.c_str()), Channel());
  }
  void* FindInterface(REFIID iid) noexcept override {
    return m_isModule && iid == __uuidof(IStaticDisplayCtrl) ? nullptr : WithOwnInterface::FindInterface(iid);
  }
  HRESULT Note(const char* method, const auto&... arguments) {
    std::ostringstream call;
    ((call << method) << ... << (" " + (std::ostringstream() << arguments).str()));
    m_spy.calls.push_back(call.str());
    return m_spy.answer(call.str());
  }

  SpyFields& m_spy;
  bool m_isModule;
};

class Factory : public com::Object<IClassFactory> {
 public:
  Factory(SpyFields& spy, REFCLSID clsid) : m_spy(spy), m_clsid(clsid) {}

  STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** result) override {
    return com::Make<SpyField>(m_spy, m_clsid)->QueryInterface(iid, result);
  }
  STDMETHODIMP LockServer(BOOL) override { return S_OK; }

 private:
  SpyFields& m_spy;
  CLSID m_clsid;
};

}  // namespace

SpyFields::SpyFields() {
  for (const CLSID& clsid : {__uuidof(StaticDisplayCtrl), __uuidof(ModuleCtrl)}) {
    com::Check(CoRegisterClassObject(clsid, com::Make<Factory>(*this, clsid)->Unknown(), CLSCTX_INPROC_SERVER,
                                     REGCLS_MULTIPLEUSE, &m_registrations.emplace_back()));
  }
}

SpyFields::~SpyFields() {
  for (const DWORD registration : m_registrations) CoRevokeClassObject(registration);
}

std::vector<std::string> SpyFields::Take(const std::string& start) {
  std::vector<std::string> taken = std::exchange(calls, {});
  std::erase_if(taken, [&](const std::string& call) { return !call.starts_with(start); });
  return taken;
}

}  // namespace bars_test
