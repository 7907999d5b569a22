#include "guimodel/store/DDEnumItemList.h"

namespace guimodel {

void CDDEnumItemList::Add(const std::wstring& id, int value, const std::wstring& descriptionRef) {
  m_positions.emplace(id, m_items.size());
  CDDEnumItem& item = m_items.emplace_back();
  item.value = value;
  item.descriptionRef = descriptionRef;
}

void CDDEnumItemList::SetText(const std::wstring& id, const std::wstring& descriptionRef,
                              const std::wstring& label, const std::wstring& legend) {
  const auto [first, last] = m_positions.equal_range(id);
  for (auto match = first; match != last; ++match) {
    CDDEnumItem& item = m_items[match->second];
    if (!descriptionRef.empty() && item.descriptionRef != descriptionRef) continue;
    item.label = label;
    item.legend = legend;
    item.textIndex = m_textCounter++;
    return;
  }
}

std::vector<const CDDEnumItem*> CDDEnumItemList::Ordered() const {
  std::vector<const CDDEnumItem*> ordered;
  if (m_textCounter <= 1) {  // One text gives no order.
    for (const CDDEnumItem& item : m_items) ordered.push_back(&item);
    return ordered;
  }

  // Items without a text share place 0, and yield it to an item that has one.
  std::map<int, const CDDEnumItem*> places;
  for (const CDDEnumItem& item : m_items) {
    const CDDEnumItem*& holder = places[item.textIndex.value_or(0)];
    if (!holder || !holder->textIndex) holder = &item;
  }
  for (const auto& [place, item] : places) ordered.push_back(item);
  return ordered;
}

}  // namespace guimodel
