// What the static items of a control's dialog need beyond their class.
#pragma once

#include <windows.h>

#include <string>

#include "platform/text/Strings.h"
#include "platform/ui/WindowFunctions.h"

namespace dispbase {

// A single ampersand would underline the next character.
inline std::wstring WithLiteralAmpersands(const std::wstring& text) {
  return text::ReplaceAll(text, L"&", L"&&");
}

inline void SetTextWithLiteralAmpersands(HWND item, const std::wstring& text) {
  SetWindowTextW(item, WithLiteralAmpersands(text).c_str());
}

// In the colour that the dialog gives its static items.
inline void FillBackground(HWND item, HDC dc) {
  const LRESULT brush = SendMessageW(GetParent(item), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                     reinterpret_cast<LPARAM>(item));
  const RECT client = ui::ClientRect(item);
  FillRect(dc, &client, reinterpret_cast<HBRUSH>(brush));
}

inline void MoveUp(HWND item, int pixels) {
  RECT rect = ui::RectInParent(item);
  OffsetRect(&rect, 0, -pixels);
  ui::Move(item, rect);
}

}  // namespace dispbase
