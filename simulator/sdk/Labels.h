// The label module: labels that only the device knows. A request stays open, and hears of each change, until
// it is cancelled or its client unregisters. An item without a label gets no answer.
#pragma once

#include <map>

#include "interfaces/Sdk.h"
#include "simulator/sdk/Journal.h"
#include "simulator/sdk/Replies.h"

namespace sim {

class Labels {
 public:
  Labels(Journal& journal, Replies& replies) : m_journal(journal), m_replies(replies) {}

  void Set(const std::wstring& item, const std::wstring& label);

  HRESULT Register(ISDKLabelModuleCB* callback, const std::wstring& context, long& cookie);
  HRESULT Unregister(long cookie);
  HRESULT Request(const Call& call, long cookie, long handle, long& requestCookie);
  HRESULT Cancel(long requestCookie);

  size_t Clients() const { return m_clients.size(); }
  void DropClients();

 private:
  struct OpenRequest {
    long client;
    long handle;
    std::wstring item;
  };

  void Answer(long requestCookie);

  Journal& m_journal;
  Replies& m_replies;
  std::map<std::wstring, std::wstring> m_labels;
  std::map<long, com::Ptr<ISDKLabelModuleCB>> m_clients;
  std::map<long, OpenRequest> m_requests;
  long m_lastCookie = 0;
};

}  // namespace sim
