#include "dispbase/windows/TextMeter.h"

#include <algorithm>
#include <cstring>

#include "platform/ui/Drawing.h"
#include "platform/ui/SystemLibrary.h"

namespace dispbase {
namespace {

bool IsPlainAscii(const std::wstring& text) {
  return std::ranges::all_of(text, [](wchar_t character) { return L' ' <= character && character <= L'~'; });
}

}  // namespace

SIZE TextMeter::Measure(const std::wstring& text, HFONT font) {
  if (text.empty()) return {};
  const ui::Selection selection(m_dc.get(), font);
  const SIZE extent = ui::TextExtent(m_dc.get(), text);
  if (!IsPlainAscii(text)) return {std::max<LONG>(extent.cx, RichEditWidth(text, font)), extent.cy};
  // No other font has to stand in, so the window would only add its left margin.
  static const int kMargin =
      std::max<int>(0, RichEditWidth(L"0", font) - ui::TextExtent(m_dc.get(), L"0").cx);
  return {extent.cx + kMargin, extent.cy};
}

int TextMeter::RichEditWidth(const std::wstring& text, HFONT font) {
  if (!m_richEditLibrary) {
    m_richEditLibrary = ui::LoadSystemLibrary(L"riched20.dll");
    // So wide that no text is ever scrolled.
    m_richEdit.Create({.className = L"RichEdit20W",
                       .parent = HWND_MESSAGE,
                       .style = WS_CHILD | ES_AUTOHSCROLL,
                       .rect = {0, 0, SHRT_MAX, SHRT_MAX}});
  }
  LOGFONTW description{};
  GetObjectW(font, sizeof(description), &description);
  if (std::memcmp(&description, &m_richEditFont, sizeof(description)) != 0) {
    ui::SetFont(m_richEdit.Handle(), font, false);
    m_richEditFont = description;
  }
  m_richEdit.Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  POINTL end{};
  m_richEdit.Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&end), static_cast<LPARAM>(text.size()));
  return end.x;
}

}  // namespace dispbase
