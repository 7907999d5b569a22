// The field whose button runs a method of the device, or asks the frame to show a module.
#pragma once

#include "dispbase/writing/WritingCtrl.h"
#include "displays/button/ButtonEnterAsTab.h"
#include "interfaces/ButtonDisplay.h"

namespace displays {

class CButtonDisplayCtrl
    : public dispbase::WithOwnInterface<dispbase::WritingCtrl<dispbase::CParameterCtrl>, IButtonDisplayCtrl> {
 public:
  CButtonDisplayCtrl();

  STDMETHODIMP SetText(BSTR text) override;
  STDMETHODIMP SetLabelRef(BSTR) override { return E_FAIL; }
  STDMETHODIMP SetHandlingType(VARIANT handling) override;

 private:
  void OnInitDialog() override;
  HRESULT ConnectParameter() override;
  void Translate() override;
  dispbase::FieldSize MeasureField() override;
  HRESULT PlaceValue(dispbase::Span span) override;
  // A method has no value, and its icon stays hidden.
  void OnValue(long, const VARIANT&) override {}
  void ShowState(dispbase::IconState) override {}
  // There is no unit and no icon column: the icon stays hidden where the template put it.
  bool HasIconColumn() const override { return false; }
  // Moving a push button costs about as much as making it, so it is made at its first place.
  void CreateButton(dispbase::Span span);

  ui::Result OnMessage(const ui::Message& message) override;
  ui::Result OnChar(const ui::Message& message);
  void Press();
  void SyncWithFocus() override;
  void FinishInMenu() override;

  CButtonEnterAsTabT m_button;
  bool m_pressDue = false;      // pressed inside another call into the SDK
  RECT m_buttonRow{};           // in pixels; the button keeps its top and bottom
  std::wstring m_text = L">>";  // of the button, also before it is made
};

}  // namespace displays
