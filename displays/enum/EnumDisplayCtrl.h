// The field in which the user chooses an item of an enumeration, or a set of bits.
//
// A selection lasts from the user's first change until it is written or cancelled. What the device reports
// meanwhile would undo that change, so it is not shown, and asked for again at the end.
#pragma once

#include <memory>

#include "dispbase/writing/InputCtrl.h"
#include "displays/enum/presentations/Presentation.h"
#include "interfaces/EnumDisplay.h"

namespace displays {

class CEnumDisplayCtrl : public dispbase::WithOwnInterface<dispbase::InputCtrl<dispbase::CParameterCtrl>,
                                                           IEnumDisplayCtrl, IBaseAttributes>,
                         private Presentation::Listener {
 public:
  CEnumDisplayCtrl();

  STDMETHODIMP SetText(BSTR) override { return E_FAIL; }
  STDMETHODIMP SetFormat(BSTR) override { return S_OK; }
  STDMETHODIMP SetHandlingByDisplay() override;
  STDMETHODIMP GetPossibleCursorWindow(long* window) override;
  STDMETHODIMP Disconnect() override;

  // IBaseAttributes
  STDMETHODIMP SetValidEnumItems(VARIANT items) override;
  STDMETHODIMP SetExtValidEnumItems(VARIANT items) override { return SetValidEnumItems(items); }

 private:
  // Setting up, and the layout.
  HRESULT ConnectParameter() override;
  std::unique_ptr<Presentation> MakePresentation();
  void Translate() override;
  dispbase::FieldSize MeasureField() override;
  HRESULT PlaceValue(dispbase::Span span) override;

  // What the device reports.
  void OnValue(long handle, const VARIANT& value) override;
  void OnStatus(long code, dispbase::Outcome outcome) override;
  void OnWriteEnded(dispbase::Outcome outcome) override;
  void ShowItems();
  void ShowValue();

  // What the user does.
  ui::Result OnMessage(const ui::Message& message) override;
  LRESULT OnChar(WPARAM character);
  void OnActivated() override { TellFrame(WM_KX_ACTIVATE_MDICHILD); }
  void OnFocusGained(HWND window) override { Enter(window); }
  void OnFocusLost() override { Leave(); }
  void OnBrowsing() override;
  void OnMarked() override;
  void OnChosen() override;
  void OnClicked() override;
  void Confirm();
  void DropInput() override;
  void EndSelection();

  std::unique_ptr<Presentation> m_presentation;  // null until the model has told the type
  bool m_handlingByDisplay = false;

  bool m_hasValue = false;      // whether the device has reported a value, empty or not
  std::optional<long> m_value;  // the device's as shown, if its type can hold it
  long m_written = 0;
  bool m_selecting = false;
  bool m_missedReport = false;  // during the selection
  bool m_confirming = false;
};

}  // namespace displays
