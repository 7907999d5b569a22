#include "platform/ui/Drawing.h"

namespace ui {

LOGFONTW IconTitleLogFont() {
  LOGFONTW font{};
  SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(font), &font, 0);
  return font;
}

Font MakeIconTitleFont() {
  const LOGFONTW font = IconTitleLogFont();
  return Font(CreateFontIndirectW(&font));
}

SIZE TextExtent(HDC dc, std::wstring_view text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  return size;
}

SIZE TextExtent(HFONT font, std::wstring_view text) {
  const MemoryDc dc(CreateCompatibleDC(nullptr));
  const Selection selection(dc.get(), font);
  return TextExtent(dc.get(), text);
}

}  // namespace ui
