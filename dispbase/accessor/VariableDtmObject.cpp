#include "dispbase/accessor/VariableDtmObject.h"

#include <algorithm>

#include "dispbase/text/LanguagePart.h"
#include "platform/com/Bstr.h"
#include "platform/com/Table.h"
#include "platform/ui/WindowFunctions.h"

namespace dispbase {

// References of its own, since the SDK may call back and disconnect us.
struct CVariableDtmObject::Target {
  com::Ptr<ISDKDDProcessing> processing;
  com::Ptr<ISDKDDMenu> menu;
  com::Ptr<IUnknown> item;

  explicit operator bool() const { return processing && menu && item; }
};

void CVariableDtmObject::UpdateLanguage(IGuiXmlModel* model) {
  com::Bstr language;
  m_language = model && com::Check(model->GetLanguage(language.Put())) == S_OK ? language.Text() : L"en";
}

HRESULT CVariableDtmObject::ReadParameterInfo(const ParameterRef& parameter, IGuiXmlModel* model) {
  if (!model) return S_FALSE;
  com::Bstr value, label, toolTip, helpTopic, helpRef;
  int isConditional = 0;
  const HRESULT result = com::Check(model->GetParameterInfo(
      com::Bstr(parameter.id), com::Bstr(parameter.labelRef), com::Bstr(parameter.legend), parameter.kind,
      value.Put(), label.Put(), &isConditional, toolTip.Put(), helpTopic.Put(), helpRef.Put()));
  m_parameterId = parameter.id;
  m_valueText = value.Text();
  m_label = label.Text();
  m_toolTip = toolTip.Text();
  m_helpTopic = helpTopic.Text();
  m_hasConditionalLabel = isConditional != 0;
  return result;
}

void CVariableDtmObject::ReadConditionalLabels(IGuiXmlModel* model) {
  if (!model || !m_hasConditionalLabel) return;
  com::Variant table;
  com::Check(model->GetConditionalLabelData(com::Bstr(m_parameterId), table.Put()));
  m_conditionalLabels =
      com::ReadTable<ConditionalLabelRow>(table).value_or(std::vector<ConditionalLabelRow>());
}

const ConditionalLabelRow* CVariableDtmObject::FindConditionalLabel(const std::wstring& key) const {
  const auto found = std::ranges::find(m_conditionalLabels, key, &ConditionalLabelRow::key);
  return found == m_conditionalLabels.end() ? nullptr : &*found;
}

void CVariableDtmObject::BuildHelpLink(IGuiXmlModel* model) {
  if (!model) return;
  com::Bstr path, application, parameter;
  AnchorType anchorType = kNO;
  com::Check(model->GetHelpFilePath(kHELPDTM, path.Put(), &anchorType));
  com::Check(model->GetSDKInitHelp(application.Put(), parameter.Put()));
  m_helpLink = MakeHelpLink(
      {path.Text(), anchorType, application.Text(), parameter.Text(), m_parameterId, m_helpTopic, m_menuId});
}

std::wstring CVariableDtmObject::SelectLanguageText(std::wstring_view text) const {
  return SelectLanguagePart(text, m_language);
}

std::wstring CVariableDtmObject::AppendVariableName(const std::wstring& text) const {
  return text + (text.empty() ? L"" : L"\r\n\r\n") + L"Variable: " + m_parameterId;
}

void CVariableDtmObject::SetDDProcessing(IUnknown* processing) {
  m_processing = com::Query<ISDKDDProcessing>(processing);
}

void CVariableDtmObject::SetDDMenuID(IUnknown* menu, const wchar_t* menuId, int channel) {
  if (!IsChannel(channel)) return;
  m_menuId = ui::TextOrResource(menuId);
  m_menus[channel] = com::Query<ISDKDDMenu>(menu);
}

CVariableDtmObject::Target CVariableDtmObject::TargetOn(int channel) const {
  return IsChannel(channel) ? Target{m_processing, m_menus[channel], Item(channel)} : Target{};
}

bool CVariableDtmObject::BeginMethod(int channel) {
  const Target target = TargetOn(channel);
  if (!target || std::exchange(m_methodBegun, true)) return false;
  target.processing->BeginItem(target.menu.Get(), target.item.Get(), 0);
  return true;
}

bool CVariableDtmObject::WriteVariant(const VARIANT& value, int channel, IUnknown* sink) {
  const Target target = TargetOn(channel);
  if (!target || !m_methodBegun) return false;
  const auto status = com::Query<ISDKAsyncStatus>(sink);
  return SUCCEEDED(target.processing->ProcessItem(target.menu.Get(), target.item.Get(), value, status.Get()));
}

bool CVariableDtmObject::EndMethod(int channel) {
  const Target target = TargetOn(channel);
  if (!target || !std::exchange(m_methodBegun, false)) return false;
  return SUCCEEDED(target.processing->EndItem(target.menu.Get(), target.item.Get(), 0));
}

void CVariableDtmObject::Disconnect() {
  EndMethod(kOfflineChannel);
  EndMethod(kOnlineChannel);
  m_menus = {};
  const auto processing = std::move(m_processing);
  CBaseDtmObject::Disconnect();
}

}  // namespace dispbase
