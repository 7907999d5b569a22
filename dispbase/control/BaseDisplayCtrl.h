// The common answers of IBaseDisplayCtrl. A control overrides only those in which it differs, and Connect:
//
//   class CImageCtrl : public dispbase::WithOwnInterface<dispbase::CBaseDisplayCtrl, IImageCtrl> {
//    public:
//     CImageCtrl() : WithOwnInterface(__uuidof(ImageCtrl)) {}
#pragma once

#include "dispbase/accessor/VariableDtmObject.h"
#include "dispbase/control/FieldLayout.h"
#include "interfaces/DisplayBase.h"
#include "platform/ax/CompositeControl.h"

namespace dispbase {

// The arguments of SetVariableInfo that the base does not keep itself.
struct VariableInfo {
  ParameterRef parameter;
  DisplayCondition condition = kDISPLAYALWAYS;
  com::Ptr<IUnknown> manager;
  com::Ptr<IUnknown> processing;
};

class CBaseDisplayCtrl : public com::Extends<ax::CompositeControl, IBaseDisplayCtrl>, public QVStatus {
 public:
  // Keeps the model and the channel, makes the ID the window's text, and calls Connect.
  STDMETHODIMP SetVariableInfo(BSTR id, BSTR labelRef, BSTR legend, int condition, BSTR alignment,
                               BSTR format, IUnknown* model, IUnknown* manager, IUnknown* processing,
                               int channel) override;
  // Lets go of the model and the container.
  STDMETHODIMP Disconnect() override;

  STDMETHODIMP CalculateLayout(long label, long value, long unit, long* valueLeft, long* unitLeft,
                               long* width) override;
  STDMETHODIMP GetSize(long* width, long* height) override;
  STDMETHODIMP Display() override;

  STDMETHODIMP GetType(long* parType, long* varType, long* controlType) override;
  STDMETHODIMP SetType(long parType, long varType, long controlType) override;
  STDMETHODIMP SetCmdHandler(long window) override;
  STDMETHODIMP SetHandlingType(VARIANT handling) override;
  STDMETHODIMP SetBaseDisplayDlg(IUnknown* container) override;
  STDMETHODIMP SetModuleID(BSTR moduleId) override;
  STDMETHODIMP SetFunctionID(int functionId) override;

  // Both give 0.
  STDMETHODIMP GetIsDeviceStatus(long* isDeviceStatus) override;
  STDMETHODIMP GetPossibleCursorWindow(long* window) override;

  STDMETHODIMP SetFormat(BSTR) override { return E_FAIL; }
  STDMETHODIMP SetLabelRef(BSTR) override { return E_FAIL; }

  STDMETHODIMP SetLayout(long, long, long) override { return S_OK; }
  STDMETHODIMP SetLabel(BSTR) override { return S_OK; }
  STDMETHODIMP SetText(BSTR) override { return S_OK; }
  STDMETHODIMP SetState(VARIANT) override { return S_OK; }
  STDMETHODIMP SetSize(long, long) override { return S_OK; }
  STDMETHODIMP SetUnit(BSTR) override { return S_OK; }
  STDMETHODIMP EnableObservers(int) override { return S_OK; }
  STDMETHODIMP SetDDMenuID(IUnknown*, BSTR, int) override { return S_OK; }
  STDMETHODIMP SetIsDeviceStatus(long) override { return S_OK; }
  STDMETHODIMP OnLanguageIDChange(IUnknown*) override { return S_OK; }
  STDMETHODIMP SetHandlingByDisplay() override { return S_OK; }
  STDMETHODIMP SetDisplayConfirmation(VARIANT_BOOL) override { return S_OK; }
  STDMETHODIMP SetDisplayStyle(long) override { return S_OK; }
  STDMETHODIMP SetFontInfo(VARIANT, VARIANT, VARIANT, VARIANT, VARIANT, VARIANT, VARIANT) override {
    return S_OK;
  }
  STDMETHODIMP OnConnectionStatusChange(BSTR, int) override { return S_OK; }
  STDMETHODIMP SetValidity(long) override { return S_OK; }
  STDMETHODIMP SetTransparentObserver(int, VARIANT) override { return S_OK; }
  STDMETHODIMP LockGUI() override { return S_OK; }
  STDMETHODIMP UnlockGUI() override { return S_OK; }
  STDMETHODIMP DisplayActivation(long) override { return S_OK; }

 protected:
  static constexpr UINT kDialogId = 103;
  explicit CBaseDisplayCtrl(REFCLSID clsid) : Extends(clsid, kDialogId) {}

  // The control's own part of SetVariableInfo, and its result. It may throw.
  virtual HRESULT Connect(const VariableInfo& info) = 0;

  ParType GetParType() const { return m_parType; }
  enCtrlType GetControlType() const { return m_controlType; }
  HandlingType Handling() const { return m_handling; }
  void SetHandling(HandlingType handling) { m_handling = handling; }
  const std::wstring& ModuleId() const { return m_moduleId; }
  int FunctionId() const { return m_functionId; }
  HWND CommandWindow() const { return m_commandWindow; }

  // Null while there is none.
  com::Ptr<IBaseDisplayDlg> Container() const { return m_container; }
  IGuiXmlModel* Model() const { return m_model.Get(); }
  void SetModel(IUnknown* model) { m_model = com::Query<IGuiXmlModel>(model); }
  // Empty without a model, or when it has no such entry.
  std::wstring GetGuiLabelText(std::wstring_view labelId) const;
  std::wstring Feature(std::wstring_view name) const;

  void Repaint() const { ui::Repaint(Handle()); }
  // Has the container lay its fields out again, if the window exists. The container may end this field.
  void RequestLayout();

 private:
  ParType m_parType = PAR_UNKNOWN;
  long m_varType = TYPE_UNKNOWN;
  enCtrlType m_controlType = CONTROL_UNKNOWN;
  HandlingType m_handling = kREADWRITE;
  std::wstring m_moduleId;
  int m_functionId = 0;
  HWND m_commandWindow = nullptr;
  com::Ptr<IBaseDisplayDlg> m_container;
  com::Ptr<IGuiXmlModel> m_model;
};

// Writes the four out arguments of GetDimension.
HRESULT PutDimension(const FieldSize& size, long* label, long* value, long* unit, long* height) noexcept;

// Each control's own interface repeats some methods of IBaseDisplayCtrl, and C++ wants them answered again
// below both. The first interface is the default one.
template <class Base, class... Interfaces>
class WithOwnInterface : public com::Extends<Base, Interfaces...> {
 public:
  using com::Extends<Base, Interfaces...>::Extends;

  STDMETHODIMP GetType(long* parType, long* varType, long* controlType) override {
    return Base::GetType(parType, varType, controlType);
  }
  STDMETHODIMP SetType(long parType, long varType, long controlType) override {
    return Base::SetType(parType, varType, controlType);
  }
  STDMETHODIMP GetSize(long* width, long* height) override { return Base::GetSize(width, height); }
  STDMETHODIMP SetSize(long width, long height) override { return Base::SetSize(width, height); }
  STDMETHODIMP SetUnit(BSTR unit) override { return Base::SetUnit(unit); }
  STDMETHODIMP Disconnect() override { return Base::Disconnect(); }
  STDMETHODIMP EnableObservers(int channel) override { return Base::EnableObservers(channel); }
  STDMETHODIMP OnLanguageIDChange(IUnknown* model) override { return Base::OnLanguageIDChange(model); }
};

}  // namespace dispbase
