// Whether the header shows its online or its offline fields.
#pragma once

#include <string>

namespace frame {

// The USE of the header areas that the start module names for the two states of the connection.
class HeaderRefs {
 public:
  HeaderRefs() = default;
  // One that is missing is the same as the other.
  HeaderRefs(const std::wstring& offline, const std::wstring& online)
      : m_offline(offline.empty() ? online : offline), m_online(online.empty() ? offline : online) {}

  // Without references the header is online when the function is.
  bool ShowsOnline(bool functionIsOnline, bool connected) const {
    return m_offline.empty() ? functionIsOnline : (connected ? m_online : m_offline) == L"ONLINE";
  }

 private:
  std::wstring m_offline;
  std::wstring m_online;
};

}  // namespace frame
