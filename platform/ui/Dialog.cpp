#include "platform/ui/Dialog.h"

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

}  // namespace

bool Dialog::Create(HWND parent) {
  Destroy();
  m_initialised = false;
  CreateDialogParamW(com::ThisModule(), MAKEINTRESOURCEW(m_templateId), parent, Start,
                     reinterpret_cast<LPARAM>(this));
  if (!m_initialised) Destroy();
  return Handle() != nullptr;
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

// From WM_INITDIALOG on the dialog is subclassed, so that its handlers answer like those of any window.
INT_PTR CALLBACK Dialog::Start(HWND window, UINT id, WPARAM, LPARAM lParam) noexcept {
  if (id == WM_SETFOCUS) {
    FocusFirstItem(window);
    return TRUE;
  }
  if (id != WM_INITDIALOG) return FALSE;
  Dialog& dialog = *reinterpret_cast<Dialog*>(lParam);
  com::Guard([&] {
    dialog.Adopt(window);
    dialog.m_templateSize = SizeOf(window);
    dialog.OnInitDialog();
    dialog.m_initialised = true;
  });
  return FALSE;
}

}  // namespace ui
