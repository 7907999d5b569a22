// Device contexts for the length of a scope, and the font and text measures that every control needs.
#pragma once

#include <string_view>

#include "platform/ui/Handles.h"

namespace ui {

// The client area of a window, or the screen for a null one.
class ClientDc {
 public:
  explicit ClientDc(HWND window) : m_window(window), m_dc(GetDC(window)) {}
  ClientDc(const ClientDc&) = delete;
  ~ClientDc() { ReleaseDC(m_window, m_dc); }
  operator HDC() const { return m_dc; }

 private:
  HWND m_window;
  HDC m_dc;
};

// For WM_PAINT.
class PaintDc {
 public:
  explicit PaintDc(HWND window) : m_window(window) { BeginPaint(window, &m_paint); }
  PaintDc(const PaintDc&) = delete;
  ~PaintDc() { EndPaint(m_window, &m_paint); }
  operator HDC() const { return m_paint.hdc; }

 private:
  HWND m_window;
  PAINTSTRUCT m_paint{};
};

// Selects a font, brush, pen or bitmap, and the earlier one again at the end. A null object changes nothing.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(object ? SelectObject(dc, object) : nullptr) {}
  Selection(const Selection&) = delete;
  ~Selection() {
    if (m_previous) SelectObject(m_dc, m_previous);
  }

 private:
  HDC m_dc;
  HGDIOBJ m_previous;
};

// The font that the user chose for icon titles, which is the font of our labels.
LOGFONTW IconTitleLogFont();
Font MakeIconTitleFont();

SIZE TextExtent(HDC dc, std::wstring_view text);
SIZE TextExtent(HFONT font, std::wstring_view text);

}  // namespace ui
