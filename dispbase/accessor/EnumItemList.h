// The items of an enumeration, of which the device may allow only some at a time.
#pragma once

#include <string>
#include <vector>

#include "dispbase/value/IntegerWidth.h"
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

// An item matches a value at the width of its variable: the item -1 of an enumeration of 8 bits is the
// device's 255, however the SDK hands that over. Items keep their values as the description gives them.
class CEnumItemList {
 public:
  // All of them are valid at first.
  void SetItems(const std::vector<EnumItemRow>& rows);
  void SetWidth(IntegerWidth width) { m_width = width; }
  IntegerWidth Width() const { return m_width; }
  // False, and nothing changes, when the list is not of the type that the mode needs.
  bool SetValidItems(const VARIANT& items, ConditionalItems mode);

  // The valid items, in the order in which the device named them.
  const std::vector<EnumItem>& Current() const { return m_current; }
  // The first valid item with that value, or null.
  const EnumItem* FindByValue(long value) const;
  bool Matches(const EnumItem& item, long value) const { return SameAtWidth(item.value, value, m_width); }
  // The item's bits at the width; none when the width cannot hold its value.
  long BitsOf(const EnumItem& item) const { return AtWidth(item.value, m_width).value_or(0); }
  // The valid item that shares the most significant bits with the value, or null.
  const EnumItem* FindByBits(long value) const;

 private:
  void AddCurrent(long value, const std::optional<std::wstring>& descriptionRef);

  std::vector<EnumItem> m_all;
  std::vector<EnumItem> m_current;
  IntegerWidth m_width;
};

}  // namespace dispbase
