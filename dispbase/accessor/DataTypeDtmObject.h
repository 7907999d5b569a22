// A parameter's accessor that also knows its data type and format.
#pragma once

#include "dispbase/accessor/EnumItemList.h"
#include "dispbase/accessor/VariableDtmObject.h"
#include "dispbase/control/IconState.h"
#include "dispbase/value/ValueText.h"

namespace dispbase {

class CDataTypeDtmObject : public CVariableDtmObject {
 public:
  HRESULT ReadParameterDatatype(const std::wstring& id, ParType kind, IGuiXmlModel* model);
  HRESULT ReadParameterFormat(const std::wstring& id, ParType kind, IGuiXmlModel* model);
  // The device's format. It holds over the model's, also when that is read again.
  void SetFormat(const std::wstring& format) { m_deviceFormat = format; }

  VarType GetVarType() const { return m_type; }
  HandlingType GetHandling() const { return m_handling; }
  int GetSizeInBits() const { return m_sizeInBits; }
  ConditionalItems GetConditionalAttribute() const { return m_conditionalItems; }
  DisplayFormat GetFormat() const { return {m_deviceFormat.value_or(m_format.text), m_format.isConditional}; }

  ValueText ValueToText(const VARIANT& value) const;
  // The lamp of a device-status field; nothing for a value that does not fit the type.
  std::optional<IconState> ValueToState(const VARIANT& value) const;

 protected:
  HRESULT ReadParameterType(const std::wstring& id, ParType kind, IGuiXmlModel* model);

 private:
  VarType m_type = TYPE_UNKNOWN;
  HandlingType m_handling = kREADONLY;
  int m_sizeInBits = 0;
  ConditionalItems m_conditionalItems = ConditionalItems::None;
  DisplayFormat m_format;
  std::optional<std::wstring> m_deviceFormat;
};

}  // namespace dispbase
