// An extern module with nothing but the required interface. Its init string may hold
//   View=Trend, EchoCurve or EventLog   what it shows; the trend by default
//   Answer=1 to 4                       its answer to both queries; 4 by default
#pragma once

#include <map>

#include "dispbase/image/GdiplusSession.h"
#include "dispbase/observer/BaseDtmObject.h"
#include "platform/ax/CompositeControl.h"
#include "platform/com/Variant.h"
#include "simulator/module/SimModule.h"
#include "simulator/module/server/Plot.h"

namespace sim {

class PlainModule : public com::Extends<ax::CompositeControl, ISimModule, ISDKModule, ISDKObserverCallback> {
 public:
  explicit PlainModule(REFCLSID clsid = __uuidof(SimPlainModule));

  // ISimModule: there is no callback to use.
  STDMETHODIMP Resize(long, long, long, long) override { return E_NOTIMPL; }
  STDMETHODIMP Navigate(BSTR) override { return E_NOTIMPL; }
  STDMETHODIMP DetachCallbacks() override { return E_NOTIMPL; }

  // ISDKModule
  STDMETHODIMP Initialize(BSTR moduleId, long functionId, BSTR initString, IUnknown* manager) override;
  STDMETHODIMP OnConnectionStatusChange(BSTR busId, long status) override;
  STDMETHODIMP NotifyModules(long first, long second) override;
  STDMETHODIMP QueryModules(long question, long* answer) override;
  STDMETHODIMP QueryModuleState(long* answer) override;
  STDMETHODIMP Shutdown() override;
  STDMETHODIMP LockGUI() override { return Told(L"LockGUI"); }
  STDMETHODIMP UnlockGUI() override { return Told(L"UnlockGUI"); }
  STDMETHODIMP SetLanguage(BSTR language) override;
  STDMETHODIMP Reserved10() override { return Told(L"Reserved"); }
  STDMETHODIMP Reserved11() override { return Told(L"Reserved"); }
  STDMETHODIMP Reserved12() override { return Told(L"Reserved"); }
  STDMETHODIMP Reserved13() override { return Told(L"Reserved"); }
  STDMETHODIMP Reserved14() override { return Told(L"Reserved"); }

  // ISDKObserverCallback
  STDMETHODIMP OnChange(long handle, VARIANT value) override;

 protected:
  // Passes a call and its arguments on to the probes.
  static HRESULT Told(const wchar_t* method, std::initializer_list<com::Variant> arguments = {}) noexcept;
  bool IsShutDown() const { return m_shutDown; }

  ui::Result OnMessage(const ui::Message& message) override;
  void OnFinalRelease() override;
  // What the title line offers to click on.
  virtual std::wstring LinkText() const { return {}; }

  std::wstring Setting(const wchar_t* key) const;
  std::wstring Text(int id) const;
  void Repaint() const;

  bool m_running = true;
  bool m_grid = true;

 private:
  HRESULT Answer(long* answer) const noexcept;
  void Observe(IUnknown* manager);
  // False while the picture is frozen.
  bool TakeReadings();
  void Sample();
  std::wstring Reading(double length) const;
  void DrawView(HDC dc, const RECT& bounds) const;
  void Paint() const;

  GdiplusSession m_gdiplus;
  std::wstring m_initString;
  std::map<int, std::wstring> m_texts;
  std::deque<dispbase::CBaseDtmObject> m_observers;
  bool m_connected = false;
  bool m_shutDown = false;
  Readings m_latest;
  Readings m_shown;
  std::deque<double> m_levels;
  int m_sweep = 0;
};

}  // namespace sim
