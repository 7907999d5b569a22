// The accessor that serves every data type: it also knows the items of an enumeration.
#pragma once

#include <functional>

#include "dispbase/accessor/DataTypeDtmObject.h"

namespace dispbase {

class CEnumDtmObject : public CDataTypeDtmObject {
 public:
  // Type and handling; then the format or, for an enumeration, the data type and the items.
  HRESULT ReadParameterTypeInfo(const std::wstring& id, ParType kind, IGuiXmlModel* model);
  // The valid items that the device has named stay the valid ones.
  HRESULT ReadEnumItems(const std::wstring& id, IGuiXmlModel* model);

  // See CEnumItemList::SetValidItems.
  bool SetValidItems(const VARIANT& items, ConditionalItems mode);
  const CEnumItemList& Items() const { return m_items; }

  // An enumeration shows its item. A value that is no valid item does not fit the type, while a bit
  // enumeration may have none of its bits set.
  ValueText ValueToDisplayText(const VARIANT& value) const;
  // The room that the valid items need. It is measured once for each list.
  int GetMaxTextWidth(const std::function<int(const std::wstring&)>& measure);

 private:
  CEnumItemList m_items;
  com::Variant m_validItems;
  ConditionalItems m_validItemsMode = ConditionalItems::None;
  std::optional<int> m_maxTextWidth;
};

}  // namespace dispbase
