// Shows one parameter, read-only: as label, value, unit and status icon, as a lamp, or as a headline.
// In the header it has no frame, and follows the header's features.
#pragma once

#include "dispbase/control/RangeDisplayCtrl.h"
#include "staticdisplay/rules/HeaderSettings.h"
#include "staticdisplay/rules/HeadlineFont.h"
#include "staticdisplay/rules/StateRule.h"
#include "staticdisplay/rules/StaticLayout.h"

namespace staticdisplay {

class CStaticDisplayCtrl
    : public dispbase::WithOwnInterface<dispbase::CRangeDisplayCtrl, IStaticDisplayCtrl, IBaseAttributes> {
 public:
  CStaticDisplayCtrl();

  // IStaticDisplayCtrl
  STDMETHODIMP SetStatePosition(int) override { return S_OK; }  // the kind of field decides
  STDMETHODIMP ModifyStyleStatic(ULONG add, ULONG, UINT) override;
  STDMETHODIMP SetInHeader(long inHeader, IUnknown* header) override;
  STDMETHODIMP SetStatusVarRef(BSTR statusVariable) override;

  // IBaseDisplayCtrl
  STDMETHODIMP GetDimension(long* label, long* value, long* unit, long* height) override;
  STDMETHODIMP SetText(BSTR text) override;
  STDMETHODIMP SetDDMenuID(IUnknown*, BSTR menuId, int channel) override;
  STDMETHODIMP SetIsDeviceStatus(long isDeviceStatus) override;
  STDMETHODIMP GetIsDeviceStatus(long* isDeviceStatus) override;
  STDMETHODIMP SetFontInfo(VARIANT face, VARIANT normalColor, VARIANT visitedColor, VARIANT height,
                           VARIANT weight, VARIANT italic, VARIANT underline) override;
  STDMETHODIMP SetValidity(long validity) override;
  STDMETHODIMP SetTransparentObserver(int, VARIANT handling) override;

  // IBaseAttributes
  STDMETHODIMP SetValidEnumItems(VARIANT items) override;
  STDMETHODIMP SetExtValidEnumItems(VARIANT items) override { return SetValidEnumItems(items); }

 private:
  enum NotificationHandle : long { kValueHandle, kStatusVariableHandle, kCommunicationHandle };

  // The window.
  void OnInitDialog() override;
  ui::Result OnMessage(const ui::Message& message) override;
  void UseHeaderValueWindow();
  void PrepareValueWindow();
  void ApplyHeaderSettings();
  void UseLabelFont(const LOGFONTW& font);
  void ShowText(const std::wstring& text);

  // The size.
  dispbase::FieldSize MeasureField() override;
  bool UpdateNeededSize() override;
  dispbase::FieldSpans Spans(const dispbase::ColumnWidths& granted) const override;
  HRESULT PlaceValue(dispbase::Span span) override;

  // The parameter.
  FieldKind Kind() const;
  bool LabelHasColon() const override { return !IsLabelOnly(Kind()); }
  bool IsFixedText() const { return GetParType() == PAR_META || GetParType() == PAR_HEADLINE; }
  bool FollowsHandling() const { return GetControlType() == CONTROL_LED_HANDLING; }
  bool FollowsCommunication() const { return m_header.showsCommunicationStatus && m_isDeviceStatus; }
  HRESULT ConnectParameter() override;
  void Translate() override;
  void ReadAndShowTexts();
  HRESULT ObserveParameter();

  // What the SDK reports.
  void OnValue(long handle, const VARIANT& value) override;
  void OnRangesChanged() override;
  void OnFormatChanged() override { ShowValue(); }
  void ShowState(IconState state) override;
  void ShowValue();
  void CheckValue();
  void SetCommunicationFailed(bool failed);

  // Where the value window is, or is to be: the first placement also lifts it.
  RECT ValueRect() const;

  HWND m_valueWindow = nullptr;
  HWND m_framedValueWindow = nullptr;  // the template's, which the header's may replace
  int m_valueLift = 0;                 // pixels, until the first placement
  SIZE m_templateValueSize{};
  std::optional<std::wstring> m_text;  // in the value window
  int m_headerValueWidth = 0;

  bool m_isDeviceStatus = false;
  HeadlineFont m_headlineFont;
  ui::Font m_labelFont;
  bool m_inHeader = false;
  HeaderSettings m_header;  // the defaults outside the header
  ui::Brush m_background;

  std::wstring m_statusVariable;
  dispbase::CBaseDtmObject m_statusObserver{dispbase::ObserverKind::Value};
  dispbase::CBaseDtmObject m_communicationObserver{dispbase::ObserverKind::Value};

  std::optional<com::Variant> m_value;
  std::optional<dispbase::ValueText> m_valueText;
  StateRule m_stateRule;
  bool m_outOfRange = false;
  bool m_communicationFailed = false;
  bool m_hiddenAsInvalid = false;
};

}  // namespace staticdisplay
