/*
 * Adds the list of enumeration items to a parameter's accessor and finds the text for a value in
 * it. The type is read first, as it decides whether items or a format are needed and how values
 * are matched. A filter of valid items is remembered here as well as in the list, so it outlasts a
 * new read of the items. The widest text is measured on demand and forgotten whenever the list or
 * the filter changes.
 */
#include "dispbase/accessor/EnumDtmObject.h"

#include <algorithm>

#include "platform/com/Bstr.h"
#include "platform/com/Table.h"

namespace dispbase {

HRESULT CEnumDtmObject::ReadParameterTypeInfo(const std::wstring& id, ParType kind, IGuiXmlModel* model) {
  const HRESULT result = ReadParameterType(id, kind, model);
  // Stops for S_FALSE too, which is what a missing model gives, so the type used below has really
  // been read.
  if (result != S_OK) return result;
  if (!IsEnumeration(GetVarType())) {
    ReadParameterFormat(id, kind, model);
    return result;
  }
  ReadParameterDatatype(id, PAR_VARIABLE, model);
  return ReadEnumItems(id, model);
}

HRESULT CEnumDtmObject::ReadEnumItems(const std::wstring& id, IGuiXmlModel* model) {
  if (!model) return S_FALSE;
  com::Variant table;
  const HRESULT result = com::Check(model->GetParameterEnumItems(com::Bstr(id), PAR_VARIABLE, table.Put()));
  // A table that cannot be read counts as an empty list, so no items of an earlier read remain.
  m_items.SetItems(com::ReadTable<EnumItemRow>(table).value_or(std::vector<EnumItemRow>()));
  // The width follows from the type, so ReadParameterType() must have run before.
  m_items.SetWidth(IntegerWidthOf(GetVarType()));
  // The items are new, so the remembered filter has to be applied to them again.
  m_items.SetValidItems(m_validItems, m_validItemsMode);
  m_maxTextWidth.reset();
  return result;
}

bool CEnumDtmObject::SetValidItems(const VARIANT& items, ConditionalItems mode) {
  // A refused filter changes nothing here: the old one stays remembered and the measured width
  // stays valid.
  if (!m_items.SetValidItems(items, mode)) return false;
  m_validItems = items;
  m_validItemsMode = mode;
  m_maxTextWidth.reset();
  return true;
}

ValueText CEnumDtmObject::ValueToDisplayText(const VARIANT& value) const {
  if (!IsEnumeration(GetVarType()) || value.vt == VT_EMPTY) return ValueToText(value);
  const auto number = ReadInteger(value, GetVarType());
  if (!number) return {L"", false};
  const auto bitsOrValue = static_cast<long>(*number);
  const bool bits = CategoryOf(GetVarType()) == TypeCategory::BitEnumeration;
  const EnumItem* item = bits ? m_items.FindByBits(bitsOrValue) : m_items.FindByValue(bitsOrValue);
  // A bit enumeration with no matching item gives an empty text that is still valid. For a plain
  // enumeration, a value without an item is invalid.
  return {item ? item->text : L"", item || bits};
}

int CEnumDtmObject::GetMaxTextWidth(const std::function<int(const std::wstring&)>& measure) {
  // The stored width is returned whatever function is passed; only new items or a new filter cause
  // another measurement.
  if (m_maxTextWidth) return *m_maxTextWidth;
  constexpr size_t kMostItemsMeasured = 16;
  const std::vector<EnumItem>& items = m_items.Current();
  int width = 0;
  // Up to 16 items are all measured exactly. From 17 on, a single measurement has to do.
  if (items.size() <= kMostItemsMeasured) {
    for (const EnumItem& item : items) width = std::max(width, measure(item.text));
  } else {
    // The text with the most characters need not be the widest, so it gets a reserve.
    constexpr int kPercentWithReserve = 115;
    const auto longest =
        std::ranges::max_element(items, {}, [](const EnumItem& item) { return item.text.size(); });
    // A longest text of 200 gives 230. Integer division rounds down, so 33 gives 37.
    width = measure(longest->text) * kPercentWithReserve / 100;
  }
  m_maxTextWidth = width;
  return width;
}

}  // namespace dispbase
