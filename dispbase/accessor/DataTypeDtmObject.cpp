/*
 * Reads what the model knows of a parameter's type, size, handling and format, and keeps it to
 * turn raw device values into text or a lamp. Each read fills only its own members, and without a
 * model it returns S_FALSE and leaves them as they were. ValueToText() and ValueToState()
 * interpret a value by the stored type, so a read that sets the type has to come first; until then
 * it is TYPE_UNKNOWN.
 */
#include "dispbase/accessor/DataTypeDtmObject.h"

#include "platform/com/Bstr.h"

namespace dispbase {

HRESULT CDataTypeDtmObject::ReadParameterDatatype(const std::wstring& id, ParType kind, IGuiXmlModel* model) {
  if (!model) return S_FALSE;
  // Both texts are received only because the call returns them, and are dropped. The handling kept
  // in m_handling comes from ReadParameterType().
  com::Bstr storage, handling;
  int conditionalAttribute = 0;
  const HRESULT result = com::Check(model->GetParameterDatatype(
      com::Bstr(id), kind, &m_type, &m_sizeInBits, &conditionalAttribute, storage.Put(), handling.Put()));
  m_conditionalItems = static_cast<ConditionalItems>(conditionalAttribute);
  return result;
}

HRESULT CDataTypeDtmObject::ReadParameterFormat(const std::wstring& id, ParType kind, IGuiXmlModel* model) {
  if (!model) return S_FALSE;
  com::Bstr format, alignment, style;
  DisplayCondition condition = kDISPLAYALWAYS;
  long isConditional = 0;
  const HRESULT result = com::Check(model->GetParameterFormat(
      com::Bstr(id), kind, format.Put(), alignment.Put(), &condition, style.Put(), &isConditional));
  // Replaces the model's format only. One set by the device is stored apart and still wins in
  // GetFormat().
  m_format = {format.Text(), isConditional != 0};
  return result;
}

HRESULT CDataTypeDtmObject::ReadParameterType(const std::wstring& id, ParType kind, IGuiXmlModel* model) {
  return model ? com::Check(model->GetParameterType(com::Bstr(id), kind, &m_type, &m_handling)) : S_FALSE;
}

ValueText CDataTypeDtmObject::ValueToText(const VARIANT& value) const {
  return dispbase::ValueToText(value, m_type, GetFormat());
}

std::optional<IconState> CDataTypeDtmObject::ValueToState(const VARIANT& value) const {
  // An empty value is none: no lamp says anything of the device before it has reported.
  if (value.vt == VT_EMPTY) return std::nullopt;
  const TypeCategory category = CategoryOf(m_type);
  // A floating value gets the yellow lamp whatever it is; the value is not even read.
  if (category == TypeCategory::Floating) return IconState::YellowLamp;
  if (category != TypeCategory::Signed && category != TypeCategory::Unsigned && !IsEnumeration(m_type)) {
    return IconState::RedLamp;
  }
  // For integers and enumerations zero is green and anything else red, so 0 gives GreenLamp and 3
  // gives RedLamp.
  if (const auto number = ReadInteger(value, m_type))
    return *number == 0 ? IconState::GreenLamp : IconState::RedLamp;
  // Reached only when the value could not be read as an integer of this type. These types still
  // show a lamp; for the others there is none.
  if (category == TypeCategory::BitEnumeration || m_type == TYPE_DD_ENUM24) return IconState::YellowLamp;
  return std::nullopt;
}

}  // namespace dispbase
