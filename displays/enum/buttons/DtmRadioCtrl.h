// One radio button or check box. It reports its focus to the parent itself, since with BS_NOTIFY the second
// of two quick clicks would be lost.
#pragma once

#include <string>

#include "dispbase/writing/EnterAsTab.h"

namespace displays {

class CDtmRadioCtrlT : public dispbase::CEnterAsTab {
 public:
  // `kind` is BS_AUTORADIOBUTTON or BS_AUTOCHECKBOX, with WS_GROUP for the first of a group. The text is
  // shown as it stands, ampersands too.
  CDtmRadioCtrlT(HWND parent, const RECT& rect, DWORD kind, HFONT font, bool readOnly,
                 const std::wstring& text);

  void SetText(const std::wstring& text);
  void Place(const RECT& rect);
  bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
  void SetChecked(bool checked) { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }
  bool IsGainingFocus() const { return m_gainingFocus; }

 private:
  ui::Result OnMessage(const ui::Message& message) override;

  // A read-only button is disabled, which would make its own text hard to read.
  ui::Window m_caption;
  bool m_gainingFocus = false;
};

}  // namespace displays
