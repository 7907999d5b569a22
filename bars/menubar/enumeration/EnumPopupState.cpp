#include "bars/menubar/enumeration/EnumPopupState.h"

#include <algorithm>

namespace menubar {

bool EnumPopupState::Take(Binding binding, const VARIANT& value) {
  if (value.vt == VT_NULL) return false;
  const bool wasReady = IsReady();
  // An empty value would convert to 0, and check an entry that the device never named.
  const std::optional<long> number = value.vt == VT_EMPTY ? std::nullopt : com::ToLong(value);
  bool changed = false;
  switch (binding) {
    case Binding::Validity: m_valid = number.value_or(0) != 0; break;
    case Binding::PopupState: m_enabled = number.value_or(0) != 0; break;
    case Binding::ValidItems:
      changed = m_items.SetValidItems(value, dispbase::ConditionalItems::ByValue);
      m_hasItems = m_hasItems || changed;
      break;
    case Binding::Value: {
      // The SDK may hand the device's bits over with the other signedness; items match at the same width.
      const auto bits = value.vt == VT_EMPTY ? std::nullopt : dispbase::ReadInteger(value, m_items.Width());
      const auto pattern = bits ? std::optional(static_cast<long>(static_cast<ULONG>(*bits))) : std::nullopt;
      changed = std::exchange(m_value, pattern) != pattern;
      break;
    }
  }
  return IsReady() != wasReady || (wasReady && changed);
}

std::vector<EnumEntry> EnumPopupState::Entries() const {
  std::vector<EnumEntry> entries;
  for (const dispbase::EnumItem& item : m_items.Current()) {
    if (std::ranges::find(entries, item.value, &EnumEntry::value) != entries.end()) continue;
    const size_t index = std::ranges::find(m_all, item.value, &dispbase::EnumItem::value) - m_all.begin();
    entries.push_back({index, item.text, item.value, m_value && m_items.Matches(item, *m_value)});
  }
  return entries;
}

}  // namespace menubar
