#include "bars/menubar/strip/LabelPainter.h"

#include <utility>

#include "platform/ui/Drawing.h"
#include "platform/ui/WindowFunctions.h"

namespace menubar {
namespace {

constexpr int kLabelMargin = 2;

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
  // Only a label of the bar takes the frame away from the one before: an open popup has its own device
  // context, into which no label of the bar belongs.
  if (onBar) {
    if (const auto last = std::exchange(m_lastOnBar, drawn)) DrawFlat(item.hDC, *last);
  }
  DrawFlat(item.hDC, drawn);
  // In an open popup the keyboard's place shows the same way as the mouse's.
  if (IsUnderMouse(item.hDC, item.rcItem) || (!onBar && (item.itemState & ODS_SELECTED))) {
    RECT frame = item.rcItem;
    DrawEdge(item.hDC, &frame, BDR_RAISEDINNER, BF_RECT);  // highlight top left, shadow bottom right
  }
}

void LabelPainter::DrawFlat(HDC dc, const Item& item) const {
  FillRect(dc, &item.rect, GetSysColorBrush(COLOR_BTNFACE));
  const ui::Font font = ui::MakeIconTitleFont();
  const std::wstring text = WithoutMnemonics(LabelOf(item.id));
  const int saved = SaveDC(dc);
  SelectObject(dc, font.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(item.grayed ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
  const SIZE size = ui::TextExtent(dc, text);
  TextOutW(dc, item.rect.left + (ui::Width(item.rect) - size.cx) / 2,
           item.rect.top + (ui::Height(item.rect) - size.cy) / 2, text.c_str(),
           static_cast<int>(text.size()));
  RestoreDC(dc, saved);
}

}  // namespace menubar
