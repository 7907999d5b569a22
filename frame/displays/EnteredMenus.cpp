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
    // A menu that was unknown last time may exist now.
    std::erase_if(m_objects,
                  [&](const auto& known) { return known.first == m_path.back() && !known.second; });
    const auto menu = MenuObject(m_path.back());
    if (menu && processing) processing->EnterMenu(menu.Get(), 0);
  }
}

void EnteredMenus::Close() {
  LeaveAll();
  m_objects.clear();
}

com::Ptr<IUnknown> EnteredMenus::MenuObject(const std::wstring& id) {
  const auto [known, isNew] = m_objects.try_emplace(id);
  if (const auto manager = m_session.manager; isNew && manager) {
    manager->GetItem(dispbase::ItemFlag(m_session.channel), com::Bstr(id), known->second.Put());
  }
  return known->second;
}

}  // namespace frame
