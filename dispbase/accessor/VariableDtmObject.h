// The value observer of one parameter, which also knows its texts and writes it through the SDK.
//
// A reader takes what the model says now; without a model it gives S_FALSE and changes nothing.
#pragma once

#include <vector>

#include "dispbase/accessor/HelpLink.h"
#include "dispbase/observer/BaseDtmObject.h"
#include "interfaces/ModelRows.h"

namespace dispbase {

// How a field refers to its parameter.
struct ParameterRef {
  std::wstring id;
  std::wstring labelRef;
  std::wstring legend;
  ParType kind = PAR_VARIABLE;
};

class CVariableDtmObject : public CBaseDtmObject {
 public:
  CVariableDtmObject() : CBaseDtmObject(ObserverKind::Value) {}
  ~CVariableDtmObject() override { CVariableDtmObject::Disconnect(); }

  // English without a model.
  void UpdateLanguage(IGuiXmlModel* model);
  HRESULT ReadParameterInfo(const ParameterRef& parameter, IGuiXmlModel* model);
  // These two need ReadParameterInfo first.
  void ReadConditionalLabels(IGuiXmlModel* model);
  void BuildHelpLink(IGuiXmlModel* model);

  // The fixed value of a meta variable.
  const std::wstring& GetValueText() const { return m_valueText; }
  const std::wstring& GetLabel() const { return m_label; }
  const std::wstring& GetToolTip() const { return m_toolTip; }
  const HelpLink& GetHelpLink() const { return m_helpLink; }
  bool HasConditionalLabel() const { return m_hasConditionalLabel; }
  // Null for an unknown key.
  const ConditionalLabelRow* FindConditionalLabel(const std::wstring& key) const;

  std::wstring SelectLanguageText(std::wstring_view text) const;
  std::wstring AppendVariableName(const std::wstring& text) const;

  void SetDDProcessing(IUnknown* processing);
  // The ID may also be that of a string resource.
  void SetDDMenuID(IUnknown* menu, const wchar_t* menuId, int channel);

  // A write or a method run lies between BeginMethod and EndMethod. Each gives false, and calls nothing,
  // out of that order or without the DD-processing object, the channel's menu or its registration.
  bool BeginMethod(int channel);
  // An empty value runs a method. The outcome arrives at the sink's ISDKAsyncStatus, perhaps at once.
  // Also false when the SDK refuses the call: no outcome is to be expected then.
  bool WriteVariant(const VARIANT& value, int channel, IUnknown* sink);
  bool EndMethod(int channel);

  // Also ends a method that was begun.
  void Disconnect() override;

 private:
  struct Target;
  Target TargetOn(int channel) const;

  std::wstring m_language = L"en";
  std::wstring m_parameterId;
  std::wstring m_valueText;
  std::wstring m_label;
  std::wstring m_toolTip;
  std::wstring m_helpTopic;
  HelpLink m_helpLink;
  bool m_hasConditionalLabel = false;
  std::vector<ConditionalLabelRow> m_conditionalLabels;

  com::Ptr<ISDKDDProcessing> m_processing;
  std::array<com::Ptr<ISDKDDMenu>, kChannelCount> m_menus;
  std::wstring m_menuId;
  bool m_methodBegun = false;
};

}  // namespace dispbase
