// Finds items of any kind by ID. It does not own them, and the first item entered under an ID keeps it.
#pragma once

#include <string_view>
#include <unordered_map>

#include "guimodel/store/DDGuiItem.h"

namespace guimodel {

class CDDItemRegistry {
 public:
  void Add(CDDGuiItem& item) {
    if (!item.Id().empty()) m_items.emplace(item.Id(), &item);
  }

  // Null also when the ID belongs to an item of another kind.
  template <class Kind = CDDGuiItem>
  Kind* Find(std::wstring_view id) const {
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : dynamic_cast<Kind*>(found->second);
  }

 private:
  std::unordered_map<std::wstring_view, CDDGuiItem*> m_items;
};

}  // namespace guimodel
