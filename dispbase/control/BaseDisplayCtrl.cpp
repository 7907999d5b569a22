#include "dispbase/control/BaseDisplayCtrl.h"

#include <algorithm>

#include "dispbase/model/ModelQueries.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "support/KXDtmBase.h"

namespace dispbase {

STDMETHODIMP CBaseDisplayCtrl::SetVariableInfo(BSTR id, BSTR labelRef, BSTR legend, int condition, BSTR, BSTR,
                                               IUnknown* model, IUnknown* manager, IUnknown* processing,
                                               int channel) {
  return GuardAlive([&] {
    SetModel(model);
    SetChannel(channel);
    const ParameterRef parameter{com::Text(id), com::Text(labelRef), com::Text(legend), m_parType};
    SetWindowTextW(Handle(), parameter.id.c_str());
    return Connect({parameter, static_cast<DisplayCondition>(condition), manager, processing});
  });
}

STDMETHODIMP CBaseDisplayCtrl::Disconnect() {
  return GuardAlive([&] {
    m_model.Reset();
    m_container.Reset();
  });
}

STDMETHODIMP CBaseDisplayCtrl::CalculateLayout(long label, long value, long unit, long* valueLeft,
                                               long* unitLeft, long* width) {
  return com::Guard([&] {
    com::Put(valueLeft, label + CKXDtmBase::GetDefDistanceLabelControl());
    com::Put(unitLeft, *valueLeft + std::min<long>(value, CKXDtmBase::ciMaxControlLength) +
                           CKXDtmBase::GetDefDistanceControlIcon() + CKXDtmBase::GetDefIcondx() +
                           CKXDtmBase::GetDefDistanceIconUnit());
    com::Put(width, *unitLeft + unit);
  });
}

STDMETHODIMP CBaseDisplayCtrl::GetSize(long* width, long* height) {
  return com::Guard([&] {
    com::Put(width, Extent().cx);
    com::Put(height, Extent().cy);
  });
}

STDMETHODIMP CBaseDisplayCtrl::Display() {
  return GuardAlive([&] { ui::Show(Handle(), true); });
}

STDMETHODIMP CBaseDisplayCtrl::GetType(long* parType, long* varType, long* controlType) {
  return com::Guard([&] {
    com::Put(parType, m_parType);
    com::Put(varType, m_varType);
    com::Put(controlType, m_controlType);
  });
}

STDMETHODIMP CBaseDisplayCtrl::SetType(long parType, long varType, long controlType) {
  m_parType = static_cast<ParType>(parType);
  m_varType = varType;
  m_controlType = static_cast<enCtrlType>(controlType);
  return S_OK;
}

STDMETHODIMP CBaseDisplayCtrl::SetCmdHandler(long window) {
  m_commandWindow = ui::ToWindow(window);
  return S_OK;
}

STDMETHODIMP CBaseDisplayCtrl::SetHandlingType(VARIANT handling) {
  const long bits = com::ToLong(handling).value_or(0);
  m_handling = !(bits & HANDLING_WRITE) ? kREADONLY : bits & HANDLING_READ ? kREADWRITE : kWRITEONLY;
  return S_OK;
}

STDMETHODIMP CBaseDisplayCtrl::SetBaseDisplayDlg(IUnknown* container) {
  return GuardAlive([&] { m_container = com::Query<IBaseDisplayDlg>(container); });
}

STDMETHODIMP CBaseDisplayCtrl::SetModuleID(BSTR moduleId) {
  return com::Guard([&] { m_moduleId = com::Text(moduleId); });
}

STDMETHODIMP CBaseDisplayCtrl::SetFunctionID(int functionId) {
  m_functionId = functionId;
  return S_OK;
}

STDMETHODIMP CBaseDisplayCtrl::GetIsDeviceStatus(long* isDeviceStatus) {
  return com::Guard([&] { com::Put(isDeviceStatus, FALSE); });
}

STDMETHODIMP CBaseDisplayCtrl::GetPossibleCursorWindow(long* window) {
  return com::Guard([&] { com::Put(window, 0); });
}

std::wstring CBaseDisplayCtrl::GetGuiLabelText(std::wstring_view labelId) const {
  return GuiLabel(Model(), labelId);
}

std::wstring CBaseDisplayCtrl::Feature(std::wstring_view name) const {
  return ModuleFeature(Model(), m_moduleId, name);
}

void CBaseDisplayCtrl::RequestLayout() {
  if (const auto container = Container(); container && Handle()) container->LayoutDisplay();
  Repaint();
}

HRESULT PutDimension(const FieldSize& size, long* label, long* value, long* unit, long* height) noexcept {
  return com::Guard([&] {
    com::Put(label, size.label);
    com::Put(value, size.value);
    com::Put(unit, size.unit);
    com::Put(height, size.height);
  });
}

}  // namespace dispbase
