/*
 * Drives a system toolbar through window messages and keeps no copy of its buttons, so counts,
 * marks and states are read back from the control. Create comes first, because it gives the
 * control its structure size and images before a button goes in. After that, buttons are inserted
 * and removed by position, but checked, enabled and queried by command number.
 */
#include "bars/common/ButtonStrip.h"

namespace bars {

void ButtonStrip::Create(HWND parent, Look look, ui::ImageList images) {
  const INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_BAR_CLASSES};
  InitCommonControlsEx(&classes);
  const bool texts = look == Look::Texts;
  const DWORD style = WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | (texts ? TBSTYLE_LIST : 0);
  m_window.Create({.className = TOOLBARCLASSNAMEW,
                   .parent = parent,
                   .style = style,
                   .rect = ui::ClientRect(parent),
                   .text = texts ? L"" : L"DTM Toolbar"});
  // Assigned only after the new window has replaced the old one, so the old list is not freed
  // while a window still draws from it.
  m_images = std::move(images);
  m_window.Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
  m_window.Send(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(m_images.get()));
  // Until it is given a button size, a flat toolbar keeps the top margin of a raised one.
  m_window.Send(TB_SETBUTTONSIZE, 0, m_window.Send(TB_GETBUTTONSIZE));
}

int ButtonStrip::Count() const { return static_cast<int>(m_window.Send(TB_BUTTONCOUNT)); }

bool ButtonStrip::Insert(int position, const TBBUTTON& button) {
  return m_window.Send(TB_INSERTBUTTONW, position, reinterpret_cast<LPARAM>(&button));
}

bool ButtonStrip::AppendWithText(TBBUTTON button, const std::wstring& text) {
  // The pool takes a list of texts that ends with an empty one.
  const std::wstring list = text + L'\0';
  // The message returns the index of the added text in the toolbar's pool, and the button refers
  // to its text by that index.
  button.iString = m_window.Send(TB_ADDSTRINGW, 0, reinterpret_cast<LPARAM>(list.c_str()));
  return Append(button);
}

bool ButtonStrip::Check(int command, bool checked) { return m_window.Send(TB_CHECKBUTTON, command, checked); }

bool ButtonStrip::Enable(int command, bool enabled) {
  return m_window.Send(TB_ENABLEBUTTON, command, enabled);
}

// Walks from the end, so a deletion shifts only positions already visited. With five buttons and
// marks at 1 and 3, `first` goes 5, 3, 1, and 1 is returned.
int ButtonStrip::RemoveMarked(DWORD_PTR mark) {
  int first = Count();
  for (int position = first - 1; position >= 0; --position) {
    TBBUTTON button{};
    m_window.Send(TB_GETBUTTON, position, reinterpret_cast<LPARAM>(&button));
    if (button.dwData != mark) continue;
    m_window.Send(TB_DELETEBUTTON, position);
    first = position;
  }
  return first;
}

std::optional<BYTE> ButtonStrip::State(int command) const {
  // A missing window gets the same -1 that the toolbar gives for an unknown command; 0 would read
  // as a button with no flags set.
  const int state = Handle() ? static_cast<int>(m_window.Send(TB_GETSTATE, command)) : -1;
  return state < 0 ? std::nullopt : std::optional(static_cast<BYTE>(state));
}

HRESULT ButtonStrip::GetMaxSize(HWND fallback, long* width, long* height) const {
  const RECT client = ui::ClientRect(fallback);
  // Filled in beforehand, so these numbers stand if no toolbar overwrites them.
  SIZE size = {client.right, client.bottom};
  m_window.Send(TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&size));
  return com::Guard([&] {
    com::Put(width, size.cx);
    com::Put(height, size.cy);
  });
}

TBBUTTON MakeButton(int image, int command, int state, int style) {
  // Zero would be a valid index and show the first text of the pool.
  constexpr INT_PTR kNoText = -1;
  return {.iBitmap = image,
          .idCommand = command,
          .fsState = static_cast<BYTE>(state),
          .fsStyle = static_cast<BYTE>(style),
          .iString = kNoText};
}

}  // namespace bars
