#include "dispbase/writing/ValueWindow.h"

namespace dispbase {
namespace {

constexpr RECT kRowInDialogUnits = {60, 1, 160, 14};
constexpr int kReadOnlyId = 207;

}  // namespace

RECT ValueRow(HWND dialog) {
  RECT row = kRowInDialogUnits;
  MapDialogRect(dialog, &row);
  return row;
}

void CreateValueWindow(ui::Window& window, ui::CreateOptions options, HFONT font) {
  options.style |= WS_CHILD | WS_VISIBLE;
  options.exStyle |= WS_EX_NOPARENTNOTIFY;
  if (window.Create(options)) ui::SetFont(window.Handle(), font, false);
}

void CreateReadOnlyValue(ui::Window& window, HWND dialog, HFONT font) {
  RECT rect = ValueRow(dialog);
  // Puts its text on the line of the label.
  OffsetRect(&rect, 0, -1);
  CreateValueWindow(window,
                    {.className = L"Static",
                     .parent = dialog,
                     .style = SS_LEFTNOWORDWRAP | SS_CENTERIMAGE,
                     .exStyle = WS_EX_STATICEDGE,
                     .rect = rect,
                     .id = kReadOnlyId},
                    font);
}

}  // namespace dispbase
