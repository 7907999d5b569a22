#include "guimodel/store/DDEnumItemList.h"

#include <algorithm>
#include <limits>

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
  for (const CDDEnumItem& item : m_items) ordered.push_back(&item);
  if (m_textCounter <= 1) return ordered;  // One text gives no order.

  // An item that the localized file leaves out is still offered: after those it orders, where they were
  // declared.
  static constexpr int kUnordered = std::numeric_limits<int>::max();
  std::ranges::stable_sort(ordered, {},
                           [](const CDDEnumItem* item) { return item->textIndex.value_or(kUnordered); });
  return ordered;
}

}  // namespace guimodel
