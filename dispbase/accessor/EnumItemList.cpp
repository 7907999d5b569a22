#include "dispbase/accessor/EnumItemList.h"

#include <algorithm>

#include "platform/com/Table.h"
#include "platform/text/Strings.h"

namespace dispbase {

void CEnumItemList::SetItems(const std::vector<EnumItemRow>& rows) {
  m_all.clear();
  for (const EnumItemRow& row : rows) {
    m_all.push_back(
        {(row.legend.empty() ? L"" : L' ' + row.legend) + L' ' + row.label, row.value, row.descriptionRef});
  }
  m_current = m_all;
}

bool CEnumItemList::SetValidItems(const VARIANT& items, ConditionalItems mode) {
  if (mode == ConditionalItems::ByValue && items.vt == (VT_ARRAY | VT_I4)) {
    const auto values = com::ReadList<long>(items);
    if (!values) return false;
    m_current.clear();
    for (const long value : *values) AddCurrent(value, std::nullopt);
    return true;
  }
  if (mode != ConditionalItems::ByKey || items.vt != (VT_ARRAY | VT_BSTR)) return false;
  const auto keys = com::ReadList<std::wstring>(items);
  if (!keys) return false;
  m_current.clear();
  for (const std::wstring& key : *keys) {
    const size_t colon = key.find(L':', 1);
    if (colon == key.npos || colon + 1 == key.size() || key.front() == L':') continue;
    AddCurrent(text::LeadingInt(key), text::TrimRight(key.substr(colon + 1)));
  }
  return true;
}

void CEnumItemList::AddCurrent(long value, const std::optional<std::wstring>& descriptionRef) {
  const auto found = std::ranges::find_if(m_all, [&](const EnumItem& item) {
    return Matches(item, value) && (!descriptionRef || item.descriptionRef == *descriptionRef);
  });
  if (found != m_all.end()) m_current.push_back(*found);
}

const EnumItem* CEnumItemList::FindByValue(long value) const {
  const auto found =
      std::ranges::find_if(m_current, [&](const EnumItem& item) { return Matches(item, value); });
  return found == m_current.end() ? nullptr : &*found;
}

const EnumItem* CEnumItemList::FindByBits(long value) const {
  const long bits = AtWidth(value, m_width).value_or(0);
  auto shared = [&](const EnumItem& item) { return static_cast<unsigned long>(BitsOf(item) & bits); };
  const auto best = std::ranges::max_element(m_current, {}, shared);
  return best == m_current.end() || shared(*best) == 0 ? nullptr : &*best;
}

}  // namespace dispbase
