// Owns the items of one kind in declaration order, and finds them by ID in constant time.
#pragma once

#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace guimodel {

// `Item::Id()` must return a reference to a text that does not change. An ID may be declared more than once.
template <class Item>
class ItemList {
 public:
  ItemList() = default;
  ItemList(const ItemList&) = delete;
  ItemList& operator=(const ItemList&) = delete;

  template <class... Arguments>
  Item& Add(Arguments&&... arguments) {
    Item& item = m_items.emplace_back(std::forward<Arguments>(arguments)...);
    if (!m_first.emplace(item.Id(), &item).second) m_repeats[item.Id()].push_back(&item);
    return item;
  }

  bool Empty() const { return m_items.empty(); }

  const std::deque<Item>& Items() const { return m_items; }
  std::deque<Item>& Items() { return m_items; }

  Item* First(std::wstring_view id) const {
    const auto found = m_first.find(id);
    return found == m_first.end() ? nullptr : found->second;
  }

  Item* Last(std::wstring_view id) const {
    const auto repeats = m_repeats.find(id);
    return repeats == m_repeats.end() ? First(id) : repeats->second.back();
  }

  std::vector<Item*> All(std::wstring_view id) const {
    Item* first = First(id);
    if (!first) return {};
    std::vector<Item*> all{first};
    if (const auto repeats = m_repeats.find(id); repeats != m_repeats.end()) {
      all.insert(all.end(), repeats->second.begin(), repeats->second.end());
    }
    return all;
  }

 private:
  std::deque<Item> m_items;  // Its items never move.
  std::unordered_map<std::wstring_view, Item*> m_first;
  // Kept apart, because repeated IDs are rare and a vector for every ID would be dear.
  std::unordered_map<std::wstring_view, std::vector<Item*>> m_repeats;
};

}  // namespace guimodel
