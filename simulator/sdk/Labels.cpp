/*
 * Stores labels and answers the open requests for them, once through the replies and again
 * whenever the label is set. Clients and requests have their own maps but draw cookies from one
 * counter. A request must not outlive its client, since Answer looks the client up with at(),
 * which throws if it is gone.
 */
#include "simulator/sdk/Labels.h"

#include "platform/com/Bstr.h"

namespace sim {

void Labels::Set(const std::wstring& item, const std::wstring& label) {
  m_labels[item] = label;
  // Walks a copy, because OnLabel may cancel or add requests. Answer looks each cookie up again
  // and so passes over one that was cancelled meanwhile.
  for (const auto& [cookie, request] : std::map(m_requests)) {
    if (request.item == item) Answer(cookie);
  }
}

void Labels::Answer(long requestCookie) {
  const auto request = m_requests.find(requestCookie);
  if (request == m_requests.end()) return;
  const auto label = m_labels.find(request->second.item);
  if (label == m_labels.end()) return;
  // A counted copy, so the client survives unregistering itself inside OnLabel.
  const auto client = m_clients.at(request->second.client);
  client->OnLabel(request->second.handle, com::Bstr(label->second));
}

HRESULT Labels::Register(ISDKLabelModuleCB* callback, const std::wstring& context, long& cookie) {
  const Call call{"Register", context};
  com::Check(m_journal.Note(call));
  if (!callback) return m_journal.Refuse(call, "no callback");
  cookie = ++m_lastCookie;
  m_clients[cookie] = callback;
  return S_OK;
}

HRESULT Labels::Unregister(long cookie) {
  const Call call{"Unregister"};
  // The client and its requests are gone before the hook runs, and a failure code does not bring
  // them back.
  const auto client = m_clients.extract(cookie);
  if (!client) return m_journal.Refuse(call, "unknown cookie");
  std::erase_if(m_requests, [&](const auto& request) { return request.second.client == cookie; });
  return m_journal.Note(call);
}

HRESULT Labels::Request(const Call& call, long cookie, long handle, long& requestCookie) {
  if (!m_clients.contains(cookie)) return m_journal.Refuse(call, "unknown cookie");
  com::Check(m_journal.Note(call));
  // The hook may have made the client leave.
  if (!m_clients.contains(cookie)) return E_ABORT;
  requestCookie = ++m_lastCookie;
  m_requests[requestCookie] = {cookie, handle, call.item};
  // The reply carries the cookie, not the request, so after a Cancel it finds nothing and does
  // nothing.
  m_replies.Give([this, request = requestCookie] { Answer(request); });
  return S_OK;
}

HRESULT Labels::Cancel(long requestCookie) {
  const auto request = m_requests.extract(requestCookie);
  if (!request) return m_journal.Refuse({"Cancel"}, "unknown cookie");
  return m_journal.Note({"Cancel", request.mapped().item});
}

void Labels::DropClients() {
  m_requests.clear();
  const auto dropped = std::exchange(m_clients, {});
}

}  // namespace sim
