#include "guimodel/store/DDGuiItem.h"

#include <algorithm>

namespace guimodel {

void CDDGuiItem::SetLabel(const std::wstring& text, const std::wstring& conditionKey) {
  (conditionKey.empty() ? m_label : Conditional(conditionKey).label) = text;
}

void CDDGuiItem::SetTooltip(const std::wstring& text, const std::wstring& conditionKey) {
  (conditionKey.empty() ? m_tooltip : Conditional(conditionKey).tooltip) = text;
}

CDDConditionalLabel& CDDGuiItem::Conditional(const std::wstring& key) {
  const auto known = std::ranges::find(m_conditionalLabels, key, &CDDConditionalLabel::key);
  if (known != m_conditionalLabels.end()) return *known;
  CDDConditionalLabel& added = m_conditionalLabels.emplace_back();
  added.key = key;
  return added;
}

}  // namespace guimodel
