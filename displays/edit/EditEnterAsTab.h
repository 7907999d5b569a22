// The window in which the user types. It reports its focus and its clicks to the parent, and keeps the mask
// that stands for a password apart from what is typed.
#pragma once

#include <string>

#include "dispbase/writing/EnterAsTab.h"

namespace displays {

class CEditEnterAsTabT : public dispbase::CEnterAsTab {
 public:
  // From now on every text of SetText is a mask. It goes as a whole with the first change that the user
  // makes.
  void MakePassword();
  bool IsPassword() const { return m_isPassword; }
  bool ShowsMask() const { return m_showsMask; }

  // Not the user's doing: it leaves the window unmodified. The caret stays when the text does.
  void SetText(const std::wstring& text);
  // What was typed has been taken. A password does not stay in the window.
  void EndInput();
  void SelectAll() const { Send(EM_SETSEL, 0, -1); }
  bool HasFocus() const { return Handle() && GetFocus() == Handle(); }

  // For EN_CHANGE: whether the user has made the change.
  bool TakeUsersChange();

 private:
  ui::Result OnMessage(const ui::Message& message) override;
  void Replace(const std::wstring& text);
  void DropMask();

  bool m_isPassword = false;
  bool m_showsMask = false;
  bool m_settingText = false;
};

}  // namespace displays
