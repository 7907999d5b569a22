// An extern module without a window that notes every call. While one is offered, a host that is given
// kName gets that very object.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "interfaces/ExternModule.h"
#include "platform/com/Bstr.h"
#include "platform/com/Object.h"
#include "platform/text/Encoding.h"

// Serves as an extern module and as its own class factory, so whoever creates the class gets the
// object that the test holds. Nearly every module method goes through Note, which writes the name
// and the arguments into a list and lets onCall decide the answer. TakeCalls hands that list over
// and starts a new one. GetDimension and the factory methods are not noted, so they neither show
// up in the list nor follow onCall.
class RecordingModule
    : public com::Object<ISDKModule, ISTDGUIModuleLayout, ISTDGUIModuleNavigate, IClassFactory> {
 public:
  // The text form of a class identifier, which CLSIDFromString reads without any registry entry.
  static constexpr wchar_t kName[] = L"{6B0E52D7-3C41-4F0A-9A55-1D7C20E8B394}";

  void Offer() {
    CLSID clsid;
    com::Check(CLSIDFromString(kName, &clsid));
    // REGCLS_MULTIPLEUSE lets one registration serve several creations. COM keeps a reference to
    // the object until Withdraw revokes it, so the two calls belong together.
    com::Check(CoRegisterClassObject(clsid, Unknown(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &m_offer));
  }
  void Withdraw() { CoRevokeClassObject(m_offer); }

  std::vector<std::string> TakeCalls() { return std::exchange(m_calls, {}); }

  // Interfaces that the object denies having; FindInterface consults the list at each query, so it
  // can be changed between two starts.
  std::vector<IID> hiddenInterfaces;
  // Runs inside each call; its answer is the call's.
  std::function<HRESULT(const std::string&)> onCall;
  com::Ptr<IUnknown> manager;
  com::Ptr<ISTDGUIModuleLayoutCB> layoutCallback;
  com::Ptr<ISTDGUIModuleNavigateCB> navigateCallback;

  STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** object) override {
    // Nothing new is created, so calls, callbacks and settings carry over from one start to the
    // next.
    return QueryInterface(iid, object);
  }
  STDMETHODIMP LockServer(BOOL) override { return S_OK; }

  STDMETHODIMP Initialize(BSTR id, long functionId, BSTR initString, IUnknown* sdk) override {
    // Stored before the call is noted, so that onCall already sees it. Shutdown does not clear it.
    manager = sdk;
    return Note("Initialize", id, functionId, initString);
  }
  STDMETHODIMP OnConnectionStatusChange(BSTR busId, long status) override {
    return Note("Status", busId, status);
  }
  STDMETHODIMP NotifyModules(long, long) override { return Note("NotifyModules"); }
  STDMETHODIMP QueryModules(long, long*) override { return Note("QueryModules"); }
  STDMETHODIMP QueryModuleState(long*) override { return Note("QueryModuleState"); }
  STDMETHODIMP Shutdown() override { return Note("Shutdown"); }
  STDMETHODIMP LockGUI() override { return Note("LockGUI"); }
  STDMETHODIMP UnlockGUI() override { return Note("UnlockGUI"); }
  STDMETHODIMP SetLanguage(BSTR language) override { return Note("SetLanguage", language); }
  // The reserved methods share one word: a list shows that one of them was called, but not which.
  STDMETHODIMP Reserved10() override { return Note("Reserved"); }
  STDMETHODIMP Reserved11() override { return Note("Reserved"); }
  STDMETHODIMP Reserved12() override { return Note("Reserved"); }
  STDMETHODIMP Reserved13() override { return Note("Reserved"); }
  STDMETHODIMP Reserved14() override { return Note("Reserved"); }

  STDMETHODIMP SetLayoutCB(ISTDGUIModuleLayoutCB* callback) override {
    layoutCallback = callback;
    return Note("SetLayoutCB");
  }
  STDMETHODIMP ReleaseLayoutCB() override {
    // The callback is let go first, so during onCall the pointer is already empty.
    layoutCallback.Reset();
    return Note("ReleaseLayoutCB");
  }
  STDMETHODIMP GetDimension(long* label, long* value, long* unit, long* height) override {
    // Fixed widths of 40, 90 and 15 and a height of 55, on which the expected layouts in the tests
    // are built.
    std::tie(*label, *value, *unit, *height) = std::tuple(40, 90, 15, 55);
    return S_OK;
  }
  STDMETHODIMP SetLayout(long label, long value, long unit) override {
    return Note("SetLayout", label, value, unit);
  }

  STDMETHODIMP SetNavigateCB(ISTDGUIModuleNavigateCB* callback) override {
    navigateCallback = callback;
    return Note("SetNavigateCB");
  }
  STDMETHODIMP ReleaseNavigateCB() override {
    navigateCallback.Reset();
    return Note("ReleaseNavigateCB");
  }

 private:
  void* FindInterface(REFIID iid) noexcept override {
    // A hidden interface is reported as missing before the base class gets to look for it.
    return std::ranges::count(hiddenInterfaces, iid) ? nullptr : Extends::FindInterface(iid);
  }

  static std::string Word(long number) { return std::to_string(number); }
  // A null BSTR is legal and is written as "null", which keeps it apart from an empty text.
  static std::string Word(BSTR text) { return text ? text::ToUtf8(text) : "null"; }

  // Appends the arguments from left to right, each after a blank: SetLayout with 40, 90 and 15
  // becomes "SetLayout 40 90 15".
  template <class... Arguments>
  HRESULT Note(std::string call, Arguments... arguments) {
    ((call += " " + Word(arguments)), ...);
    // Noted before onCall runs, so calls that are made from inside it come later in the list.
    m_calls.push_back(call);
    return onCall ? onCall(call) : S_OK;
  }

  DWORD m_offer = 0;
  std::vector<std::string> m_calls;
};
