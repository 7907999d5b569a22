/*
 * Shows the items in a drop-down list that is made at the first Place; until then the mark lives
 * in m_marked, afterwards in the combo box itself. Focus, key and wheel messages run through the
 * box's default procedure with a flag set. Notifications that arrive meanwhile are queued by
 * OnCommand through HoldsBack, and sent again once the procedure has returned, when they reach the
 * listener.
 */
#include "displays/enum/presentations/ComboPresentation.h"

#include <algorithm>
#include <cwctype>

#include "displays/enum/Resource.h"

namespace displays {
namespace {

constexpr int kDroppedRows = 12;

// The height counts the dropped list too, not just the closed box: a row 14 high asks for 12 * 14
// = 168.
ui::CreateOptions ComboOptions(const RECT& row, dispbase::Span span) {
  return {.className = L"ComboBox",
          .style = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
          .rect = ui::RectAt(span.left, row.top - 1, span.right - span.left, kDroppedRows * ui::Height(row)),
          .id = IDC_COMBO};
}

bool IsLetter(wchar_t character) {
  return (character >= L'A' && character <= L'Z') || (character >= L'a' && character <= L'z');
}

// Skips leading blanks and control characters and ignores case, so " Off" begins with 'o'. A text
// of blanks alone begins with nothing.
bool BeginsWith(const std::wstring& text, wchar_t letter) {
  const auto first = std::ranges::find_if(text, [](wchar_t character) { return character > L' '; });
  return first != text.end() && std::towupper(*first) == std::towupper(letter);
}

}  // namespace

bool ComboPresentation::CEnumComboEnterAsTabT::Reports(wchar_t character) const {
  return IsLetter(character) || CEnterAsTab::Reports(character);
}

ui::Result ComboPresentation::CEnumComboEnterAsTabT::OnMessage(const ui::Message& message) {
  // The wheel also comes to a window that the mouse merely passes while the display scrolls.
  if (message.id == WM_MOUSEWHEEL && GetFocus() != Handle()) {
    // Goes past the combo box's own procedure, which would change the selection; the system's
    // default hands the wheel on to the parent instead.
    return DefWindowProcW(Handle(), message.id, message.wParam, message.lParam);
  }
  // Every item begins with a blank, so the combo box's own search would take the space bar for a choice.
  if ((message.id == WM_KEYDOWN || message.id == WM_CHAR) && message.wParam == VK_SPACE) return 0;
  switch (message.id) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_KEYDOWN:
    case WM_MOUSEWHEEL:
    // A message nested in the default procedure must not start a second DefaultThenNotify: its end
    // would clear the flag and send the held codes while the outer call still runs.
    case WM_COMMAND: return m_insideDefault ? ui::kUnhandled : ui::Result(DefaultThenNotify(message));
    default: return CEnterAsTab::OnMessage(message);
  }
}

LRESULT ComboPresentation::CEnumComboEnterAsTabT::DefaultThenNotify(const ui::Message& message) {
  m_insideDefault = true;
  const LRESULT result = Default(message);
  m_insideDefault = false;
  // Each may be the end of this object.
  const HWND window = Handle();
  // The exchange moves the codes out of the member before the first is sent. From here on the loop
  // uses locals only, as the object may be gone after any of them.
  for (const UINT code : std::exchange(m_heldBack, {})) {
    SendMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(IDC_COMBO, code),
                 reinterpret_cast<LPARAM>(window));
  }
  return result;
}

// True tells OnCommand to drop the code for now. When DefaultThenNotify repeats it, the flag is
// down, so the same code gets through the second time.
bool ComboPresentation::CEnumComboEnterAsTabT::HoldsBack(UINT code) {
  if (m_insideDefault) m_heldBack.push_back(code);
  return m_insideDefault;
}

ComboPresentation::ComboPresentation(const Site& site, bool findsByLetter)
    : Presentation(site), m_findsByLetter(findsByLetter) {}

void ComboPresentation::Create(dispbase::Span span) {
  CreateChild(m_combo, ComboOptions(m_site.row, span));
  Fill(m_combo, {0, CB_ADDSTRING, CB_SETITEMDATA});
  // The mark from before the box existed; kNone, as -1, leaves nothing selected.
  m_combo.Send(CB_SETCURSEL, m_marked);
}

void ComboPresentation::Place(dispbase::Span span) {
  if (m_combo.Handle()) {
    dispbase::PlaceInSpan(m_combo.Handle(), span);
  } else {
    Create(span);
  }
}

int ComboPresentation::Bottom() const {
  if (m_combo.Handle()) return ui::RectInParent(m_combo.Handle()).bottom;
  const ui::CreateOptions options = ComboOptions(m_site.row, {m_site.row.left, m_site.row.right});
  // The rectangle asked for includes the dropped list, so its bottom would be far too low. The
  // closed height has to be measured on a window.
  return options.rect.top + AskOnce(options, [](HWND combo) { return ui::Height(ui::ScreenRect(combo)); });
}

void ComboPresentation::OnItemsChanged() {
  m_marked = kNone;
  if (m_combo.Handle()) Fill(m_combo, {CB_RESETCONTENT, CB_ADDSTRING, CB_SETITEMDATA});
}

std::optional<long> ComboPresentation::Chosen() const {
  // Without a selection the box answers -1, which ValueAt turns into no value.
  return ValueAt(m_combo.Handle() ? m_combo.Send(CB_GETCURSEL) : m_marked);
}

bool ComboPresentation::Show(std::optional<long> value) {
  if (!m_combo.Handle()) {
    m_marked = IndexOf(value);
    return m_marked != kNone;
  }
  if (m_combo.Send(CB_GETDROPPEDSTATE)) {
    // Closing may report the item under the mouse as chosen, which nobody did.
    m_closing = true;
    m_combo.Send(CB_SHOWDROPDOWN, FALSE);
    m_closing = false;
  }
  const int index = IndexOf(value);
  // Comes after the closing, so that it overrides whatever the closing has selected.
  m_combo.Send(CB_SETCURSEL, index);
  return index != kNone;
}

void ComboPresentation::OnCommand(UINT code, HWND window) {
  // m_closing is tested before HoldsBack, so that codes caused by closing the list are dropped and
  // not queued for later.
  if (window != m_combo.Handle() || m_closing || m_combo.HoldsBack(code)) return;
  switch (code) {
    case CBN_SELCHANGE: m_site.listener.OnChosen(); break;
    case CBN_DROPDOWN: m_site.listener.OnBrowsing(); break;
    case CBN_KILLFOCUS: m_site.listener.OnFocusLost(); break;
    case CBN_SETFOCUS:
      m_site.listener.OnActivated();
      m_site.listener.OnFocusGained(window);
      break;
  }
}

// The search starts behind the present item, wraps round and ends with that item itself: with four
// items and item 2 selected it tries 3, 0, 1, 2. With none selected, -1 + 1 starts it at 0. An
// empty list never enters the loop, so nothing is divided by zero.
bool ComboPresentation::OnChar(wchar_t character) {
  if (!m_findsByLetter || !IsLetter(character) || !m_combo.Handle()) return false;
  const int current = static_cast<int>(m_combo.Send(CB_GETCURSEL));
  for (int step = 1; step <= Count(); ++step) {
    const int index = (current + step) % Count();
    if (!BeginsWith(Items()[index].text, character)) continue;
    m_combo.Send(CB_SETCURSEL, index);
    // Setting the selection by message sends no CBN_SELCHANGE, so the listener has to be told
    // here.
    m_site.listener.OnMarked();
    return true;
  }
  return false;
}

}  // namespace displays
