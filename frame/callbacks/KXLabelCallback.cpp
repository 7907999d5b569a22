#include "frame/callbacks/KXLabelCallback.h"

#include "dispbase/observer/QVStatus.h"
#include "platform/com/Bstr.h"

namespace frame {
namespace {

constexpr long kNoCookie = -1;

}  // namespace

struct CKXLabelCallback::Request {
  ~Request() { End(); }
  // At once, also inside one of the calls below: the label module may be one of an SDK that shuts us down.
  void End() {
    ended = true;
    if (const long request = std::exchange(requestCookie, kNoCookie); request != kNoCookie) {
      labelModule->Cancel(request);
    }
    if (const long client = std::exchange(clientCookie, kNoCookie); client != kNoCookie) {
      labelModule->Unregister(client);
    }
  }

  com::Ptr<ISDKLabelModule> labelModule;
  long clientCookie = kNoCookie;
  long requestCookie = kNoCookie;
  bool ended = false;
};

STDMETHODIMP CKXLabelCallback::SetLabelModule(IUnknown* labelModule) {
  return GuardAlive([&] {
    // Kept until it has ended, so that a second call from inside it ends the rest.
    if (const auto request = m_request) request->End();
    m_request.reset();
    m_labelModule = com::Query<ISDKLabelModule>(labelModule);
  });
}

STDMETHODIMP CKXLabelCallback::SetEntry(long module, long item, BSTR name, long channel) {
  m_module = module;
  m_item = item;
  if (!m_labelModule) return S_OK;
  return GuardAlive([&] {
    // Held here as well: if the request is ended from inside these calls, the cookies still go back.
    const auto request = std::make_shared<Request>();
    request->labelModule = m_labelModule;
    m_request = request;
    ISDKLabelModule& labels = *request->labelModule;
    long cookie = kNoCookie;
    if (FAILED(labels.Register(this, com::Bstr(L"GUI"), &cookie)) || request->ended) return;
    request->clientCookie = std::exchange(cookie, kNoCookie);
    const com::Bstr empty(L"");
    if (SUCCEEDED(labels.RequestLabel(request->clientCookie, dispbase::ItemFlag(channel), name, empty, empty,
                                      item, &cookie)) &&
        !request->ended) {
      request->requestCookie = cookie;
    }
  });
}

STDMETHODIMP CKXLabelCallback::OnLabel(long, BSTR label) {
  return TellTree([&](INavigationCtrl& tree) { return tree.UpdateLabel(m_module, m_item, label); });
}

}  // namespace frame
