#include "frame/displays/EnteredMenus.h"

#include <algorithm>

#include "platform/com/Bstr.h"

namespace frame {

void EnteredMenus::Enter(const std::vector<std::wstring>& path) {
  const size_t common = std::ranges::mismatch(m_path, path).in1 - m_path.begin();
  const auto processing = m_session.processing;
  for (; m_path.size() > common; m_path.pop_back()) {
    const auto menu = MenuObject(m_path.back());
    if (menu && processing) processing->LeaveMenu(menu.Get(), 0);
  }
  while (m_path.size() < path.size() && !m_session.closing) {
    m_path.push_back(path[m_path.size()]);
    com::Ptr<IUnknown>& menu = m_objects[m_path.back()];
    if (!menu && m_session.manager) {
      m_session.manager->GetItem(dispbase::ItemFlag(m_session.channel), com::Bstr(m_path.back()), menu.Put());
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
