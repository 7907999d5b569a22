// The ISDKAsyncStatus of a control that writes: it keeps what the SDK tells it about a write or a method.
#pragma once

#include <string>

#include "dispbase/writing/SdkCall.h"
#include "interfaces/Sdk.h"
#include "platform/com/Bstr.h"
#include "platform/com/Object.h"
#include "platform/com/Variant.h"

namespace dispbase {

// The SDK's status codes, named after what they mean to us.
namespace async_status {
inline constexpr long kBroken = -1;
inline constexpr long kStarted = 1;
inline constexpr long kRunning = 2;
inline constexpr long kFailed = 3;
inline constexpr long kAborted = 4;
inline constexpr long kFinished = 5;
inline constexpr long kClosed = 6;
}  // namespace async_status

enum class Outcome { None, Failed, Succeeded };

// An operation that has run to its end has succeeded only when its result says so.
constexpr Outcome MapAsyncStatus(long code, bool result) {
  using namespace async_status;
  if (code == kFinished || code == kClosed) return result ? Outcome::Succeeded : Outcome::Failed;
  return code == kFailed || code == kAborted || code == kBroken ? Outcome::Failed : Outcome::None;
}

template <class Base>
class WithAsyncStatus : public com::Extends<Base, ISDKAsyncStatus> {
 public:
  using com::Extends<Base, ISDKAsyncStatus>::Extends;

  STDMETHODIMP SetInfo(VARIANT info) override {
    return com::Guard([&] { m_info = info; });
  }
  STDMETHODIMP GetInfo(VARIANT* info) override {
    return com::Guard([&] { com::Put(info, m_info); });
  }
  STDMETHODIMP SetStatus(long status) override {
    return this->GuardAlive([&] {
      m_status = status;
      if (status == async_status::kStarted) m_result = false;
      OnStatus(status, MapAsyncStatus(status, m_result));
    });
  }
  STDMETHODIMP GetStatus(long* status) override {
    return com::Guard([&] { com::Put(status, m_status); });
  }
  STDMETHODIMP SetStatusText(BSTR text) override {
    return com::Guard([&] { m_statusText = com::Text(text); });
  }
  STDMETHODIMP GetStatusText(BSTR* text) override {
    return com::Guard([&] { com::Put(text, m_statusText); });
  }
  STDMETHODIMP SetData(VARIANT data) override {
    return com::Guard([&] { m_data = data; });
  }
  STDMETHODIMP GetData(VARIANT* data) override {
    return com::Guard([&] { com::Put(data, m_data); });
  }
  // A result that is no boolean does not confirm anything.
  STDMETHODIMP OnResultObject(VARIANT result) override {
    return this->GuardAlive([&] {
      const SdkCall call(this->CommandWindow());
      m_result = com::ToBool(result).value_or(false);
      OnResult();
    });
  }
  STDMETHODIMP GetResult(VARIANT* result) override {
    return com::Guard([&] { com::Put(result, com::Variant(m_result)); });
  }

 protected:
  // The SDK calls these inside ProcessItem or at any later time, also after the control was disconnected.
  virtual void OnStatus(long /*code*/, Outcome) {}
  virtual void OnResult() {}

 private:
  com::Variant m_info;
  long m_status = 0;
  std::wstring m_statusText;
  com::Variant m_data;
  bool m_result = false;
};

}  // namespace dispbase
