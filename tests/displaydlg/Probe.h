// A display control that notes how the dialog treats it, and that a test can make answer or call back.
#pragma once

#include <functional>
#include <map>

#include "dispbase/control/BaseDisplayCtrl.h"
#include "platform/com/Variant.h"

namespace displaydlg_test {

class Probe;

// While it lives, the static, edit and module controls of this process are probes.
class Probes {
 public:
  Probes();
  Probes(const Probes&) = delete;
  ~Probes();

  // The first connected probe with that ID; null without one.
  Probe* Find(const std::wstring& id) const;

  // Runs inside each call that a probe notes, and gives its result.
  std::function<HRESULT(Probe&, const std::string& call)> onCall;
  // By ID; 80, 100, 0, 20 for all others.
  std::map<std::wstring, dispbase::FieldSize> sizes;
  std::map<std::wstring, int> connections;
  std::vector<Probe*> living;

 private:
  std::vector<DWORD> m_cookies;
};

// Fails the test when it is called after Disconnect, or disconnected from inside another call of the dialog.
class Probe : public dispbase::CBaseDisplayCtrl {
 public:
  explicit Probe(Probes& probes);
  ~Probe() override;

  using CBaseDisplayCtrl::RequestLayout;
  std::vector<std::string> TakeCalls() { return std::exchange(m_calls, {}); }
  HWND Host() const { return GetParent(Handle()); }
  HWND Input() const { return Item(201); }

  std::wstring id;
  long handling = 0;
  bool disconnected = false;

  STDMETHODIMP SetBaseDisplayDlg(IUnknown* container) override;
  STDMETHODIMP SetType(long parType, long varType, long controlType) override;
  STDMETHODIMP SetCmdHandler(long window) override {
    return Note("SetCmdHandler", IsWindow(ui::ToWindow(window)));
  }
  STDMETHODIMP SetHandlingType(VARIANT value) override;
  STDMETHODIMP SetHandlingByDisplay() override { return Note("SetHandlingByDisplay"); }
  STDMETHODIMP SetFontInfo(VARIANT name, VARIANT, VARIANT, VARIANT height, VARIANT weight, VARIANT,
                           VARIANT) override {
    return Note("SetFontInfo", name, height, weight);
  }
  STDMETHODIMP OnConnectionStatusChange(BSTR bus, int status) override {
    return Note("OnConnectionStatusChange", bus, status);
  }
  STDMETHODIMP SetFunctionID(int function) override { return Note("SetFunctionID", function); }
  STDMETHODIMP SetDDMenuID(IUnknown* menu, BSTR menuId, int channel) override {
    return Note("SetDDMenuID", menu != nullptr, menuId, channel);
  }
  STDMETHODIMP SetModuleID(BSTR moduleId) override { return Note("SetModuleID", moduleId); }
  STDMETHODIMP SetDisplayStyle(long style) override { return Note("SetDisplayStyle", style); }
  STDMETHODIMP SetDisplayConfirmation(VARIANT_BOOL confirm) override {
    return Note("SetDisplayConfirmation", confirm);
  }
  STDMETHODIMP EnableObservers(int channel) override { return Note("EnableObservers", channel); }
  STDMETHODIMP DisplayActivation(long active) override { return Note("DisplayActivation", active); }
  STDMETHODIMP OnLanguageIDChange(IUnknown*) override { return Note("OnLanguageIDChange"); }
  STDMETHODIMP LockGUI() override { return Note("LockGUI"); }
  STDMETHODIMP UnlockGUI() override { return Note("UnlockGUI"); }
  STDMETHODIMP SetLayout(long label, long value, long unit) override {
    return Note("SetLayout", label, value, unit);
  }
  STDMETHODIMP GetDimension(long* label, long* value, long* unit, long* height) override;
  STDMETHODIMP Disconnect() override;

 private:
  HRESULT Connect(const dispbase::VariableInfo& info) override;

  template <class... Arguments>
  HRESULT Note(const std::string& method, const Arguments&... arguments) {
    return Record(method, {com::Variant(arguments)...});
  }
  HRESULT Record(std::string call, const std::vector<com::Variant>& arguments);

  Probes& m_probes;
  std::vector<std::string> m_calls;
};

}  // namespace displaydlg_test
