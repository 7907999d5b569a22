#include "platform/ui/WindowFunctions.h"

#include "platform/com/Module.h"

namespace ui {

RECT ClientRect(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  return rect;
}

RECT ScreenRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

RECT RectInParent(HWND window) {
  RECT rect = ScreenRect(window);
  MapWindowPoints(HWND_DESKTOP, GetAncestor(window, GA_PARENT), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void Move(HWND window, const RECT& rect) {
  // One that is not seen is painted whole when it is shown, so redrawing or erasing it and what it uncovers
  // now would only cost calls to the system; a display moves hundreds of windows before it shows them.
  const UINT unseen = IsWindowVisible(window) ? 0 : SWP_NOREDRAW | SWP_DEFERERASE;
  SetWindowPos(window, nullptr, rect.left, rect.top, Width(rect), Height(rect),
               SWP_NOZORDER | SWP_NOACTIVATE | unseen);
}

void Repaint(HWND window) {
  // Null would mean all windows. One that is not seen is painted whole once it is shown, so asking the
  // system would cost a call for nothing; a display builds and lays out its fields before it shows them.
  if (window && IsWindowVisible(window)) InvalidateRect(window, nullptr, TRUE);
}

void Show(HWND window, bool show) { ShowWindow(window, show ? SW_SHOWNA : SW_HIDE); }

DWORD Style(HWND window) { return static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)); }

DWORD ExStyle(HWND window) { return static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)); }

void ModifyStyle(HWND window, DWORD remove, DWORD add) {
  const DWORD before = Style(window);
  const DWORD after = (before & ~remove) | add;
  if (after != before) SetWindowLongW(window, GWL_STYLE, static_cast<LONG>(after));
}

std::wstring Text(HWND window) {
  std::wstring text(GetWindowTextLengthW(window), L'\0');
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1));
  return text;
}

std::wstring ClassName(HWND window) {
  wchar_t name[257];
  return {name, static_cast<size_t>(GetClassNameW(window, name, std::size(name)))};
}

void SetFont(HWND window, HFONT font, bool redraw) {
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}

bool Contains(HWND ancestor, HWND window) {
  return ancestor && (ancestor == window || IsChild(ancestor, window));
}

std::wstring ResourceString(HINSTANCE module, UINT id) {
  // Without a buffer size, the call gives the address of the resource itself.
  const wchar_t* text = nullptr;
  const int length = LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), 0);
  return length > 0 ? std::wstring(text, length) : std::wstring();
}

std::wstring TextOrResource(const wchar_t* text) {
  if (!IS_INTRESOURCE(text)) return text;
  return text ? ResourceString(com::ThisModule(), LOWORD(reinterpret_cast<ULONG_PTR>(text))) : L"";
}

}  // namespace ui
