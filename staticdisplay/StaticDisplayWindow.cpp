// The windows of CStaticDisplayCtrl and their sizes.
#include <algorithm>

#include "dispbase/windows/StaticItem.h"
#include "platform/ui/Drawing.h"
#include "staticdisplay/Resource.h"
#include "staticdisplay/StaticDisplayCtrl.h"

namespace staticdisplay {
namespace {

constexpr int kFrameWidth = 6;  // of the value window, with some air
constexpr int kHeadlineMargin = 4;
constexpr int kHeaderLabelRise = 4;

int Bottom(HWND item) { return ui::RectInParent(item).bottom; }

}  // namespace

void CStaticDisplayCtrl::OnInitDialog() {
  CRangeDisplayCtrl::OnInitDialog();
  m_valueWindow = m_framedValueWindow = Item(IDC_VALUE);
  const RECT rect = ui::ScreenRect(m_valueWindow);
  // Kept because MeasureField falls back on the template's size while the field has no text.
  m_templateValueSize = {ui::Width(rect), ui::Height(rect)};
  ShowState(IconState::Unknown);
}

ui::Result CStaticDisplayCtrl::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      // The brush exists only if the header's settings name a background. Otherwise the base class
      // chooses the colours.
      if (!m_background) break;
      // The text is drawn on this colour and the rest of the window is filled with the brush, so
      // both have to agree.
      SetBkColor(reinterpret_cast<HDC>(message.wParam), m_header.background.value_or(0));
      return reinterpret_cast<LRESULT>(m_background.get());
    case WM_CHAR: return message.wParam == VK_TAB || message.wParam == VK_RETURN;
    // ShowText and UseHeaderValueWindow test for null, so after this they no longer touch the
    // destroyed window.
    case WM_DESTROY: m_valueWindow = nullptr; break;
  }
  return CRangeDisplayCtrl::OnMessage(message);
}

STDMETHODIMP CStaticDisplayCtrl::SetInHeader(long inHeader, IUnknown* header) {
  m_inHeader = inHeader != 0;
  // Until the first layout, which puts the label on the line of its value.
  dispbase::MoveUp(Label().Handle(), kHeaderLabelRise);
  return SetBaseDisplayDlg(header);
}

STDMETHODIMP CStaticDisplayCtrl::ModifyStyleStatic(ULONG add, ULONG, UINT) {
  if (add == SS_CENTERIMAGE) UseHeaderValueWindow();
  return S_OK;
}

// Hides and disables the current value window, then shows the header's in its place. It may run
// twice, from ModifyStyleStatic and from PrepareValueWindow; the second time both steps apply to
// the header's window, which ends up visible and enabled again.
void CStaticDisplayCtrl::UseHeaderValueWindow() {
  if (!m_valueWindow) return;
  ui::ModifyStyle(m_valueWindow, WS_VISIBLE | WS_GROUP, WS_DISABLED);
  m_valueWindow = Item(IDC_HEADER_VALUE);
  m_valueLift = 0;
  ui::ModifyStyle(m_valueWindow, WS_DISABLED, WS_VISIBLE | WS_GROUP | SS_LEFTNOWORDWRAP);
  // Forgets the old window's text. Otherwise ShowText would take an equal text for unchanged and
  // leave the new window without it.
  m_text.reset();
  Repaint();
}

void CStaticDisplayCtrl::PrepareValueWindow() {
  if (m_inHeader) UseHeaderValueWindow();
  // Puts the text of the framed value on the line of its label.
  if (m_valueWindow && m_valueWindow == m_framedValueWindow) m_valueLift = 1;
  if (IsLabelOnly(Kind())) ui::Show(m_valueWindow, false);
  if (Kind() == FieldKind::Headline) ui::Show(StatusIcon().Handle(), false);
  ui::SetFont(m_valueWindow, DefaultFont(), false);
  // Has to come before ReadAndShowTexts, whose fixed text it would otherwise erase.
  ShowText(L"");
}

void CStaticDisplayCtrl::ApplyHeaderSettings() {
  if (m_header.background) m_background.reset(CreateSolidBrush(*m_header.background));
  if (m_header.labelWeightPercent) {
    LOGFONTW font = ui::IconTitleLogFont();
    // For example, a weight of 400 at 150 percent becomes 600.
    font.lfWeight = MulDiv(font.lfWeight, *m_header.labelWeightPercent, 100);
    UseLabelFont(font);
  }
  ShowState(IconState::Restore);
  Repaint();
}

void CStaticDisplayCtrl::UseLabelFont(const LOGFONTW& font) {
  // The earlier font lives until the end of the function, so it is deleted only after the label
  // has received its new one.
  const ui::Font earlier = std::exchange(m_labelFont, ui::Font(CreateFontIndirectW(&font)));
  Label().SetFont(m_labelFont ? m_labelFont.get() : DefaultFont());
}

STDMETHODIMP CStaticDisplayCtrl::SetText(BSTR text) {
  return GuardAlive([&] { ShowText(com::Text(text)); });
}

void CStaticDisplayCtrl::ShowText(const std::wstring& text) {
  const std::wstring trimmed = text::TrimLeft(text);
  // The blank keeps the text off the frame.
  const std::wstring shown = trimmed.empty() ? trimmed : L' ' + trimmed;
  // Without a window the exchange is not evaluated and m_text stays as it was. An unchanged text
  // returns here, so a repeated value causes no new layout.
  if (!m_valueWindow || std::exchange(m_text, shown) == shown) return;
  dispbase::SetTextWithLiteralAmpersands(m_valueWindow, shown);
  CheckLayout();
}

STDMETHODIMP CStaticDisplayCtrl::SetValidity(long validity) {
  return GuardAlive([&] {
    if (!m_inHeader) return;
    const bool changed = std::exchange(m_hiddenAsInvalid, validity == 0) != (validity == 0);
    ui::Show(Handle(), !m_hiddenAsInvalid);
    // The field's size switches between the empty one and the measured one in GetDimension, so the
    // container has to arrange its fields again.
    if (changed) RequestLayout();
  });
}

STDMETHODIMP CStaticDisplayCtrl::GetDimension(long* label, long* value, long* unit, long* height) {
  return m_hiddenAsInvalid ? dispbase::PutDimension({}, label, value, unit, height)
                           : CRangeDisplayCtrl::GetDimension(label, value, unit, height);
}

dispbase::FieldSize CStaticDisplayCtrl::MeasureField() {
  dispbase::FieldSize size = MeasureLabelAndUnit();
  if (IsFixedText()) size.unit = 0;
  const int labelBottom =
      std::max<int>(Label().Bottom(), ui::RectInParent(Label().Handle()).top + size.height);
  // Uses ValueRect, not the window's present place, so that the height already allows for a lift
  // still to come.
  const int partsBottom =
      Kind() == FieldKind::Headline
          ? size.height + kHeadlineMargin
          : std::max({static_cast<int>(ValueRect().bottom), Bottom(StatusIcon().Handle()), Unit().Bottom()});
  size.height = std::max(labelBottom, partsBottom);

  if (!m_text || m_text->empty()) {
    size.value = m_templateValueSize.cx;
    size.height = std::max<int>(size.height, m_templateValueSize.cy);
  } else {
    const int width = MeasureText(*m_text).cx;
    // Remembered for Spans, which places the unit right after the value if the header asks for it.
    if (m_inHeader) m_headerValueWidth = width;
    // A text 40 pixels wide needs 46 with the frame and 40 in the header; the general minimum can
    // raise either.
    size.value = std::max(dispbase::GetMinimumDimension().value, m_inHeader ? width : width + kFrameWidth);
  }
  if (!IsLabelOnly(Kind())) return size;
  // A field with only a label spreads it over the label and value columns. Rounding up keeps an
  // odd width whole: 101 gives 51 and 51.
  const int half = (size.label + 1) / 2;
  return {half, half, 0, size.height};
}

bool CStaticDisplayCtrl::UpdateNeededSize() {
  // Read before the base class measures, since MeasureField overwrites it. If the unit follows the
  // value, growth from 40 to 55 pixels reports a need for layout even when the columns still
  // suffice; shrinking alone does not.
  const int earlierWidth = m_headerValueWidth;
  const bool needed = CRangeDisplayCtrl::UpdateNeededSize();
  return needed || (m_header.unitFollowsValue && m_headerValueWidth > earlierWidth);
}

dispbase::FieldSpans CStaticDisplayCtrl::Spans(const dispbase::ColumnWidths& granted) const {
  return StaticSpans(Kind(), granted, m_header.unitFollowsValue ? m_headerValueWidth : 0);
}

RECT CStaticDisplayCtrl::ValueRect() const {
  RECT rect = ui::RectInParent(m_valueWindow);
  OffsetRect(&rect, 0, -m_valueLift);
  return rect;
}

// The first placement also moves the window up by the lift; later ones leave that to PlaceInSpan.
// With a top of 10 and a lift of 1 the window goes to 9. The rectangle is read before the lift is
// cleared, and ValueRect still gives 9 afterwards.
HRESULT CStaticDisplayCtrl::PlaceValue(dispbase::Span span) {
  if (m_valueLift == 0) {
    dispbase::PlaceInSpan(m_valueWindow, span);
    return S_OK;
  }
  const RECT rect = ValueRect();
  m_valueLift = 0;
  ui::Move(m_valueWindow, {span.left, rect.top, span.right, rect.bottom});
  return S_OK;
}

}  // namespace staticdisplay
