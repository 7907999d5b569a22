// The SDK writes values and runs methods only inside a menu that was entered, after the menus above it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/Session.h"

namespace frame {

class EnteredMenus {
 public:
  explicit EnteredMenus(const Session& session) : m_session(session) {}

  // `path` holds menu IDs from the top. Leaves what is not on it, innermost first, and enters the rest.
  void Enter(const std::vector<std::wstring>& path);
  void LeaveAll() { Enter({}); }
  // Also releases the SDK's objects.
  void Close();

  // Of a menu that was entered; null when the SDK does not know it.
  com::Ptr<IUnknown> MenuObject(const std::wstring& id) const;

 private:
  const Session& m_session;
  std::vector<std::wstring> m_path;
  std::map<std::wstring, com::Ptr<IUnknown>> m_objects;
};

}  // namespace frame
