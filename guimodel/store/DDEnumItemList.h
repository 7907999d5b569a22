// The items of one enumeration variable. The description gives their values, the localized file their texts
// and the order in which they are offered.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace guimodel {

struct CDDEnumItem {
  int value = 0;
  std::wstring descriptionRef;
  std::wstring label;
  std::wstring legend;
  std::optional<int> textIndex;  // How many texts the list had received before this item's latest one.
};

class CDDEnumItemList {
 public:
  // `id` is the value as the description spells it.
  void Add(const std::wstring& id, int value, const std::wstring& descriptionRef);

  // Goes to the first item with the ID and, unless that is empty, the description reference.
  void SetText(const std::wstring& id, const std::wstring& descriptionRef, const std::wstring& label,
               const std::wstring& legend);

  std::vector<const CDDEnumItem*> Ordered() const;

 private:
  std::vector<CDDEnumItem> m_items;
  std::multimap<std::wstring, size_t> m_positions;
  int m_textCounter = 0;
};

}  // namespace guimodel
