#include "platform/ui/Dialog.h"

#include <cstring>

namespace ui {
namespace {

SIZE SizeOf(HWND window) {
  const RECT rect = ScreenRect(window);
  return {Width(rect), Height(rect)};
}

// What the system's dialog procedure does with the focus. That one, under Wine, then writes to the dialog's
// data, which is freed when the item's reaction to the focus has destroyed the dialog.
void FocusFirstItem(HWND dialog) {
  HWND item = GetNextDlgTabItem(dialog, nullptr, FALSE);
  if (!item) item = GetNextDlgGroupItem(dialog, nullptr, FALSE);
  if (!item) return;
  if (SendMessageW(item, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(item, EM_SETSEL, 0, -1);
  SetFocus(item);
}

// The style of a template in this module's resources, of either layout.
DWORD TemplateStyle(UINT id) {
  const HMODULE module = com::ThisModule();
  const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), RT_DIALOG);
  const void* data = found ? LockResource(LoadResource(module, found)) : nullptr;
  if (!data) return 0;
  constexpr WORD kExtendedSignature = 0xFFFF;
  const auto* words = static_cast<const WORD*>(data);
  DWORD style = 0;
  if (words[0] == 1 && words[1] == kExtendedSignature) {
    // Version, signature, help ID and extended style come first.
    std::memcpy(&style, words + 6, sizeof(style));
  } else {
    style = static_cast<const DLGTEMPLATE*>(data)->style;
  }
  return style;
}

}  // namespace

bool Dialog::Create(HWND parent) {
  Destroy();
  m_initialised = false;
  if (TemplateStyle(m_templateId) & WS_VISIBLE) {
    // The system shows such a dialog at its end, so it must be initialised on the way.
    CreateDialogParamW(com::ThisModule(), MAKEINTRESOURCEW(m_templateId), parent, Start,
                       reinterpret_cast<LPARAM>(this));
  } else {
    // Without a procedure of its own the system neither sends WM_INITDIALOG nor first walks over the
    // items for one to focus, which it would not be given anyway. That walk asks the system for each
    // item, and a display makes a dialog for each of its fields.
    const HWND window =
        CreateDialogParamW(com::ThisModule(), MAKEINTRESOURCEW(m_templateId), parent, nullptr, 0);
    if (!window) return false;
    SetWindowLongPtrW(window, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(Start));
    Initialise(window);
    if (!Handle()) DestroyWindow(window);
  }
  if (!m_initialised) Destroy();
  return Handle() != nullptr;
}

void Dialog::Initialise(HWND window) {
  com::Guard([&] {
    Adopt(window);
    m_templateSize = SizeOf(window);
    OnInitDialog();
    m_initialised = true;
  });
}

SIZE Dialog::TemplateSize() const {
  if (!m_templateSize) {
    // Dialog units depend on the template's font, so the system is asked to lay out a bare copy.
    Window parent;
    parent.Create({.className = L"Static", .parent = HWND_MESSAGE, .style = 0});
    m_templateSize =
        SizeOf(CreateDialogW(com::ThisModule(), MAKEINTRESOURCEW(m_templateId), parent.Handle(), nullptr));
  }
  return *m_templateSize;
}

// It gets WM_INITDIALOG only from a template that is shown at once. From then on the dialog is subclassed,
// so that its handlers answer like those of any window.
INT_PTR CALLBACK Dialog::Start(HWND window, UINT id, WPARAM, LPARAM lParam) noexcept {
  if (id == WM_SETFOCUS) {
    FocusFirstItem(window);
    return TRUE;
  }
  if (id == WM_INITDIALOG) reinterpret_cast<Dialog*>(lParam)->Initialise(window);
  return FALSE;
}

}  // namespace ui
