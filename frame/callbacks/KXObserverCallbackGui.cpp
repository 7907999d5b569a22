#include "frame/callbacks/KXObserverCallbackGui.h"

#include "platform/com/Bstr.h"

namespace frame {

STDMETHODIMP CKXObserverCallbackGui::SetEntry(BSTR id, long type, long module, long item, IUnknown* model) {
  m_module = module;
  m_item = item;
  m_isVariable = type == ITEM_VARIABLE;
  if (!m_isVariable) return S_OK;
  // Without its type the value is still shown, as a plain text.
  com::Guard([&] {
    const auto description = com::Query<IGuiXmlModel>(model);
    m_accessor.UpdateLanguage(description.Get());
    m_accessor.ReadParameterTypeInfo(com::Text(id), PAR_VARIABLE, description.Get());
  });
  return S_OK;
}

STDMETHODIMP CKXObserverCallbackGui::OnChange(long, VARIANT value) {
  if (!m_isVariable) return S_OK;
  return TellTree([&](INavigationCtrl& tree) {
    m_value = com::Variant(value);
    return ShowValue(tree);
  });
}

STDMETHODIMP CKXObserverCallbackGui::UpdateCondEnum(VARIANT validItems) {
  if (!m_isVariable) return S_OK;
  return TellTree([&](INavigationCtrl& tree) {
    m_accessor.SetValidItems(validItems, m_accessor.GetConditionalAttribute());
    return m_value ? ShowValue(tree) : S_OK;
  });
}

HRESULT CKXObserverCallbackGui::ShowValue(INavigationCtrl& tree) const {
  return tree.UpdateVariable(m_module, m_item, com::Bstr(m_accessor.ValueToDisplayText(*m_value).text));
}

STDMETHODIMP CKXCondEnumCallback::SetOCBGuiPtr(IUnknown* valueCallback) {
  return GuardAlive([&] {
    const bool held = static_cast<bool>(m_valueCallback);
    if (held == (valueCallback != nullptr)) return S_FALSE;
    m_valueCallback = com::Query<IKXObserverCallbackGui>(valueCallback);
    return S_OK;
  });
}

STDMETHODIMP CKXCondEnumCallback::OnChange(long, VARIANT validItems) {
  const auto valueCallback = m_valueCallback;
  return valueCallback ? valueCallback->UpdateCondEnum(validItems) : S_OK;
}

}  // namespace frame
