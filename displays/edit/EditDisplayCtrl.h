// The field in which the user types a number, a date or a text. Only an input that has passed
// ValidateInput is written; a cancelled or failed one gives way to the device's value.
#pragma once

#include "dispbase/control/RangeDisplayCtrl.h"
#include "dispbase/writing/InputCtrl.h"
#include "displays/edit/EditEnterAsTab.h"
#include "displays/edit/InputHints.h"
#include "interfaces/EditDisplay.h"

namespace displays {

class CEditDisplayCtrl
    : public dispbase::WithOwnInterface<dispbase::InputCtrl<dispbase::CRangeDisplayCtrl>, IEditDisplayCtrl> {
 public:
  CEditDisplayCtrl();

  STDMETHODIMP SetText(BSTR text) override;
  STDMETHODIMP GetPossibleCursorWindow(long* window) override;

 private:
  // Setting up, and the layout.
  void OnInitDialog() override;
  HRESULT ConnectParameter() override;
  void ChooseValueWindow();
  void Translate() override;
  dispbase::FieldSize MeasureField() override;
  HRESULT PlaceValue(dispbase::Span span) override;

  // What the device reports.
  void OnValue(long handle, const VARIANT& value) override;
  void OnRangesChanged() override;
  void OnFormatChanged() override;
  void OnStatus(long code, dispbase::Outcome outcome) override;
  void OnWriteEnded(dispbase::Outcome outcome) override;
  void ContinueInput() override;
  void DropLaterInput() override;
  void ShowState(dispbase::IconState state) override;
  void ShowText(const std::wstring& text);
  void ShowDeviceValue();
  void CheckDeviceValue();
  bool IsEcho(const std::wstring& text);

  // What the user does.
  ui::Result OnMessage(const ui::Message& message) override;
  ui::Result OnChar(WPARAM character);
  void OnTyped();
  void Confirm();
  void DropInput() override;
  // The beginning of a password is no password, so that always waits for Enter.
  bool Confirms() const override { return InputCtrl::Confirms() || m_edit.IsPassword(); }
  // Tells the user what is wrong when there is no value.
  std::optional<com::Variant> ReadInput();
  // The device's value as it reported it, for Enter on the text that shows it.
  std::optional<com::Variant> ReadDeviceValue();

  HWND ValueWindow() const { return m_readOnly.Handle() ? m_readOnly.Handle() : m_edit.Handle(); }
  InputRules Rules();
  HintSource Hints();
  bool ShowsInput() const { return IsHeld() || m_typedDuringWrite; }
  // The mask of a password, or the blank before the first value: neither may reach the device.
  bool ShowsPlaceholder() const;

  CEditEnterAsTabT m_edit;
  ui::Window m_readOnly;  // in place of the edit window, in a field that cannot be written
  bool m_beepsOnError = false;
  bool m_allowsIeeeTexts = false;

  std::optional<com::Variant> m_value;
  std::wstring m_valueText;
  bool m_showsDeviceValue = true;  // and nothing has been typed since
  bool m_typedDuringWrite = false;
  // What the keystrokes so far have written without confirmation, as the device will report it.
  std::vector<std::wstring> m_echoes;
};

}  // namespace displays
