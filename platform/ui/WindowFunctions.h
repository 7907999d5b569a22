// The Win32 window functions whose raw form takes more than a line. All accept a null window.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <string>

namespace ui {

inline int Width(const RECT& rect) { return rect.right - rect.left; }
inline int Height(const RECT& rect) { return rect.bottom - rect.top; }
inline RECT RectAt(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

// A window handle crosses COM as a long, on both word sizes.
inline long ToLong(HWND window) { return HandleToLong(window); }
inline HWND ToWindow(long value) { return static_cast<HWND>(LongToHandle(value)); }

RECT ClientRect(HWND window);
RECT ScreenRect(HWND window);
RECT RectInParent(HWND window);
// Moves, and repaints where it is seen.
void Move(HWND window, const RECT& rect);
// Has the window and its background painted again; one that is not seen is painted whole when shown.
void Repaint(HWND window);
// Shows without activating, or hides.
void Show(HWND window, bool show);

DWORD Style(HWND window);
DWORD ExStyle(HWND window);
// Changes the bits only; nothing is redrawn.
void ModifyStyle(HWND window, DWORD remove, DWORD add);

std::wstring Text(HWND window);
std::wstring ClassName(HWND window);
void SetFont(HWND window, HFONT font, bool redraw = true);

// Whether `window` is `ancestor` or lies inside it.
bool Contains(HWND ancestor, HWND window);

// The header of a WM_NOTIFY notice, copied. The key notices of the list view, tree view and tab control are
// byte-packed, and a 32-bit control may hand one over whose header does not lie on a word boundary.
inline NMHDR NoticeHeader(LPARAM notice) {
  NMHDR header;
  std::memcpy(&header, reinterpret_cast<const void*>(notice), sizeof(header));
  return header;
}

// Empty when the module has no such string.
std::wstring ResourceString(HINSTANCE module, UINT id);
// An argument that is a text, or the ID of a string of this module when it is at most 0xFFFF.
std::wstring TextOrResource(const wchar_t* text);

}  // namespace ui
