#include "frame/displays/EnteredMenus.h"

#include <algorithm>

#include "dispbase/writing/SdkCall.h"
#include "platform/com/Bstr.h"

namespace frame {

void EnteredMenus::Enter(const std::vector<std::wstring>& path) {
  const size_t common = std::ranges::mismatch(m_path, path).in1 - m_path.begin();
  const auto processing = m_session.processing;
  // A field that the SDK's reports rebuild in between, and that gets the focus, begins its item afterwards.
  const dispbase::SdkCall call(m_session.commandWindow);
  // Each is off the path before it is left, since Shutdown inside the call leaves the rest.
  while (m_path.size() > common) {
    const auto menu = MenuObject(m_path.back());
    m_path.pop_back();
    if (menu && processing) processing->LeaveMenu(menu.Get(), 0);
  }
  while (m_path.size() < path.size() && !m_session.closing) {
    const std::wstring& id = path[m_path.size()];
    m_path.push_back(id);
    com::Ptr<IUnknown> menu = MenuObject(id);
    if (!menu && m_session.manager) {
      // Kept only afterwards: Shutdown inside the call empties the map.
      m_session.manager->GetItem(dispbase::ItemFlag(m_session.channel), com::Bstr(id), menu.Put());
      if (m_session.closing) return;
      m_objects[id] = menu;
    }
    if (menu && processing) processing->EnterMenu(menu.Get(), 0);
  }
}

void EnteredMenus::Close() {
  LeaveAll();
  m_objects.clear();
}

com::Ptr<IUnknown> EnteredMenus::MenuObject(const std::wstring& id) const {
  const auto found = m_objects.find(id);
  return found == m_objects.end() ? nullptr : found->second;
}

}  // namespace frame
