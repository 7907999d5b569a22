// What the SDK has said about the variable of an enumeration popup, and what the popup offers therefore.
#pragma once

#include <optional>
#include <vector>

#include "dispbase/accessor/EnumItemList.h"

namespace menubar {

// The four facts that a popup observes, in the order in which it registers.
enum class Binding { Validity, PopupState, ValidItems, Value };
inline constexpr size_t kBindingCount = 4;

struct EnumEntry {
  size_t index;  // of the item among all of the variable, so the same whatever else is valid
  std::wstring text;
  long value;
  bool checked;
};

class EnumPopupState {
 public:
  // The value is read at the width of the items' variable.
  explicit EnumPopupState(dispbase::CEnumItemList items)
      : m_all(items.Current()), m_items(std::move(items)) {}

  const std::vector<dispbase::EnumItem>& AllItems() const { return m_all; }

  // Takes a notification; true when the popup is to be built anew.
  bool Take(Binding binding, const VARIANT& value);
  // All four facts are known, and allow the popup to open.
  bool IsReady() const { return m_valid && m_enabled && m_hasItems && m_value; }
  bool Offers(long value) const { return IsReady() && m_items.FindByValue(value); }
  // The valid items, each once, however often the device names it.
  std::vector<EnumEntry> Entries() const;

 private:
  std::vector<dispbase::EnumItem> m_all;
  dispbase::CEnumItemList m_items;
  bool m_valid = false;
  bool m_enabled = false;
  bool m_hasItems = false;
  std::optional<long> m_value;
};

}  // namespace menubar
