// The items of an enumeration, of which the device may allow only some at a time.
#pragma once

#include <string>
#include <vector>

#include "interfaces/ModelRows.h"
#include "platform/com/Variant.h"

namespace dispbase {

// How the device names the valid items: the conditional attribute of a data type.
enum class ConditionalItems {
  None = 0,
  ByValue = 1,  // a list of VT_I4
  ByKey = 2,    // a list of VT_BSTR, each "value:description reference"
};

struct EnumItem {
  std::wstring text;  // a blank, the legend if there is one, and the label
  long value = 0;
  std::wstring descriptionRef;

  bool operator==(const EnumItem&) const = default;
};

class CEnumItemList {
 public:
  // All of them are valid at first.
  void SetItems(const std::vector<EnumItemRow>& rows);
  // False, and nothing changes, when the list is not of the type that the mode needs.
  bool SetValidItems(const VARIANT& items, ConditionalItems mode);

  // The valid items, in the order in which the device named them.
  const std::vector<EnumItem>& Current() const { return m_current; }
  // The first valid item with that value, or null.
  const EnumItem* FindByValue(long value) const;
  // The valid item that shares the most significant bits with the value, or null.
  const EnumItem* FindByBits(long value) const;

 private:
  void AddCurrent(long value, const std::optional<std::wstring>& descriptionRef);

  std::vector<EnumItem> m_all;
  std::vector<EnumItem> m_current;
};

}  // namespace dispbase
