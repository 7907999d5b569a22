// A display control for one parameter of the device. It has the label with its help link, the unit, the
// status icon, their tooltips, the accessor, the observers and the needed size; a derived control adds the
// value.
//
// Its ConnectParameter reads the model and registers, in the order that the control needs:
//   Accessor().ReadParameterDatatype(...);  ReadTexts();  ShowLabelTexts();
//   ObserveValue();  Observe({ObserverKind::Unit, ObserverKind::Status, ObserverKind::LabelRef});
// Its dialog has a plain static item for each of label, unit and icon, and its resource script includes
// "dispbase/windows/Pictures.rc".
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "dispbase/accessor/EnumDtmObject.h"
#include "dispbase/control/BaseDisplayCtrl.h"
#include "dispbase/observer/CallbackObserver.h"
#include "dispbase/tooltip/ToolTipTool.h"
#include "dispbase/windows/LinkLabelBinding.h"
#include "dispbase/windows/StatusIconWindow.h"

namespace dispbase {

struct FieldItems {
  int label;
  int unit;  // 0 for none
  int icon;
};

// The smallest columns and height of a field.
FieldSize GetMinimumDimension();
// Moves a window sideways; its top and bottom stay.
void PlaceInSpan(HWND window, Span span);

class CParameterCtrl : public com::Extends<CBaseDisplayCtrl, ISDKObserverCallback> {
 public:
  STDMETHODIMP GetDimension(long* label, long* value, long* unit, long* height) override;
  STDMETHODIMP SetLayout(long label, long value, long unit) override;
  STDMETHODIMP DisplayActivation(long active) override;

  STDMETHODIMP SetLabel(BSTR label) override;
  STDMETHODIMP SetLabelRef(BSTR labelRef) override;
  STDMETHODIMP SetUnit(BSTR unit) override;
  STDMETHODIMP SetState(VARIANT report) override;
  // Takes the model and its language, shows the unit in it, calls Translate and checks the layout. Without a
  // model it changes nothing.
  STDMETHODIMP OnLanguageIDChange(IUnknown* model) override;

  STDMETHODIMP SetDDMenuID(IUnknown* menu, BSTR menuId, int channel) override;
  // Always on the channel of SetVariableInfo.
  STDMETHODIMP EnableObservers(int) override;
  STDMETHODIMP Disconnect() override;

  // ISDKObserverCallback
  STDMETHODIMP OnChange(long handle, VARIANT value) override;

 protected:
  // `kinds` are all that the control may observe through callbacks, in the order they are switched on and
  // ended, after the value.
  CParameterCtrl(REFCLSID clsid, FieldItems items, std::vector<ObserverKind> kinds);

  // What a derived control says. Each may throw, and the control lives until it returns.

  // Its part of SetVariableInfo. The accessor has the language and the DD-processing object already.
  virtual HRESULT ConnectParameter() = 0;
  // Reads the model again and shows its texts.
  virtual void Translate() = 0;
  // The value has handle 0.
  virtual void OnValue(long handle, const VARIANT& value) = 0;
  // The SDK's state, for the control's own rule, which ends in StatusIcon().SetState.
  virtual void ShowState(IconState state) = 0;
  virtual FieldSize MeasureField() = 0;
  // Label, unit and icon have been placed.
  virtual HRESULT PlaceValue(Span span) = 0;
  virtual FieldSpans Spans(const ColumnWidths& granted) const { return StandardSpans(granted); }
  virtual bool LabelHasColon() const { return true; }
  // A field without one leaves its icon where the template put it.
  virtual bool HasIconColumn() const { return true; }
  // Whether its display is the one shown, whose menu is entered.
  bool IsDisplayActive() const { return m_displayActive; }

  // An override calls these first.
  void OnInitDialog() override;
  ui::Result OnMessage(const ui::Message& message) override;

  // The texts.

  const ParameterRef& Parameter() const { return m_info.parameter; }
  DisplayCondition Condition() const { return m_info.condition; }
  // The accessor reads label, tooltip, help link and conditional labels.
  void ReadTexts();
  // Shows them. The label is the conditional one, once the device has named one.
  void ShowLabelTexts(bool withLink = true);

  // The observers. After Disconnect these register nothing.

  void ObserveValue() { ObserveValueOf(Parameter().id, m_accessor); }
  // Another variable, whose value comes to OnValue.
  void ObserveValueOf(const std::wstring& id, CBaseDtmObject& observer);
  // Registers a callback for each kind that the model gives the parameter: a format, a label or valid items
  // only where they are conditional. Handling goes to SetTransparentObserver. Gives the result of the last
  // creation of a callback. The ID is the parameter's unless one is given.
  HRESULT Observe(std::initializer_list<ObserverKind> kinds, const std::wstring& id = {});
  // One of the kinds given at construction.
  CallbackObserver& Observer(ObserverKind kind) { return m_observers.at(kind); }
  // An observer of the derived control, switched on after all the others, and ended with them: just before
  // the one of that kind, or after all.
  void KeepWithObservers(CBaseDtmObject& observer, std::optional<ObserverKind> endsBefore = std::nullopt);

  // The size.

  // Of the label and unit texts; the value's width is 0.
  FieldSize MeasureLabelAndUnit();
  SIZE MeasureText(const std::wstring& text) const { return m_meter->Measure(text, DefaultFont()); }
  // Measures, while the display is active; true when the field needs a new layout.
  virtual bool UpdateNeededSize();
  // The same, and asks the container for that layout. For after a text has changed.
  void CheckLayout();

  // The parts.

  HFONT DefaultFont() const;
  CEnumDtmObject& Accessor() { return m_accessor; }
  CLinkLabelBinding& Label() { return m_label; }
  CLinkLabelBinding& Unit() { return m_unit; }
  CStatusIconWindow& StatusIcon() { return m_icon; }
  QVToolTipTool& LabelToolTip() { return m_labelToolTip; }

 private:
  struct LabelFont;
  static constexpr UINT kLabelToolTipId = 4000;
  static constexpr UINT kStateToolTipId = 4001;

  HRESULT Connect(const VariableInfo& info) final;
  bool Applies(ObserverKind kind) const;
  HRESULT Aim(ObserverKind kind);
  void ShowLabel(const std::wstring& label);
  void ShowLabelToolTip(const std::wstring& toolTip);
  bool ShowConditionalLabel();

  FieldItems m_items;
  VariableInfo m_info;
  CEnumDtmObject m_accessor;
  std::map<ObserverKind, CallbackObserver> m_observers;
  std::vector<CBaseDtmObject*> m_observerOrder;  // all but the accessor, as they are ended
  std::vector<CBaseDtmObject*> m_switchOrder;    // the same, as they are switched on

  std::shared_ptr<LabelFont> m_font;
  std::shared_ptr<TextMeter> m_meter = SharedInThread<TextMeter>();
  CLinkLabelBinding m_label;
  CLinkLabelBinding m_unit;
  CStatusIconWindow m_icon;
  QVToolTipTool m_labelToolTip{kLabelToolTipId};
  QVToolTipTool m_stateToolTip{kStateToolTipId};
  std::wstring m_unitText;  // in all its languages
  std::wstring m_labelKey;
  std::optional<bool> m_showsVariableName;

  bool m_displayActive = false;
  FieldSize m_needed = GetMinimumDimension();
  ColumnWidths m_granted;
};

}  // namespace dispbase
