#include "bars/menubar/strip/LabelPainter.h"

#include <utility>

#include "platform/ui/Drawing.h"
#include "platform/ui/WindowFunctions.h"

namespace menubar {
namespace {

constexpr int kLabelMargin = 2;

// That of the rest of the bar, which the system paints. In the classic scheme it is the button face.
int BarColour() {
  BOOL flat = FALSE;
  SystemParametersInfoW(SPI_GETFLATMENU, 0, &flat, 0);
  return flat ? COLOR_MENUBAR : COLOR_MENU;
}

bool IsUnderMouse(HDC dc, RECT rect) {
  POINT origin{}, mouse{};
  if (!GetDCOrgEx(dc, &origin) || !GetCursorPos(&mouse)) return false;
  OffsetRect(&rect, origin.x, origin.y);
  return PtInRect(&rect, mouse);
}

}  // namespace

std::wstring WithoutMnemonics(std::wstring_view label) {
  std::wstring shown;
  for (size_t at = 0; at < label.size(); ++at) {
    if (label[at] == L'&' && ++at == label.size()) break;
    shown += label[at];
  }
  return shown;
}

void LabelPainter::SetLabel(HMENU popup, const std::wstring& label) {
  std::erase_if(m_labels, [](const auto& entry) { return !IsMenu(entry.first); });
  m_labels[popup] = label;
}

// The ID of a popup item is its menu handle, cut to 32 bits.
std::wstring LabelPainter::LabelOf(UINT itemId) const {
  for (const auto& [popup, label] : m_labels) {
    if (HandleToULong(popup) == itemId) return label;
  }
  return {};
}

void LabelPainter::Measure(MEASUREITEMSTRUCT& item, int height) const {
  item.itemWidth = ui::TextExtent(ui::MakeIconTitleFont().get(), LabelOf(item.itemID)).cx + kLabelMargin;
  item.itemHeight = height;
}

void LabelPainter::Draw(const DRAWITEMSTRUCT& item, bool onBar) {
  const Item drawn = {item.itemID, item.rcItem, (item.itemState & (ODS_GRAYED | ODS_DISABLED)) != 0};
  if (!onBar) {
    // Like its neighbours in the open popup, so that the keyboard's place shows too.
    return DrawFlat(item.hDC, drawn, item.itemState & ODS_SELECTED ? COLOR_HIGHLIGHT : COLOR_MENU);
  }
  if (const auto last = std::exchange(m_lastOnBar, drawn)) DrawFlat(item.hDC, *last, BarColour());
  DrawFlat(item.hDC, drawn, BarColour());
  if (IsUnderMouse(item.hDC, item.rcItem)) {
    RECT frame = item.rcItem;
    DrawEdge(item.hDC, &frame, BDR_RAISEDINNER, BF_RECT);
  }
}

void LabelPainter::DrawFlat(HDC dc, const Item& item, int background) const {
  FillRect(dc, &item.rect, GetSysColorBrush(background));
  const ui::Font font = ui::MakeIconTitleFont();
  const std::wstring text = WithoutMnemonics(LabelOf(item.id));
  const int saved = SaveDC(dc);
  SelectObject(dc, font.get());
  SetBkMode(dc, TRANSPARENT);
  const int ink = background == COLOR_HIGHLIGHT ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT;
  SetTextColor(dc, GetSysColor(item.grayed ? COLOR_GRAYTEXT : ink));
  const SIZE size = ui::TextExtent(dc, text);
  TextOutW(dc, item.rect.left + (ui::Width(item.rect) - size.cx) / 2,
           item.rect.top + (ui::Height(item.rect) - size.cy) / 2, text.c_str(),
           static_cast<int>(text.size()));
  RestoreDC(dc, saved);
}

}  // namespace menubar
