#include "simulator/module/server/Card.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "dispbase/image/GdiplusSession.h"
#include "platform/text/Strings.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/WindowFunctions.h"

namespace sim {
namespace {

// The colours of art/palette.css.
constexpr COLORREF kWhite = RGB(0xff, 0xff, 0xff);
constexpr COLORREF kInk = RGB(0x40, 0x4a, 0x58);
constexpr COLORREF kSilver = RGB(0xc9, 0xcf, 0xd8);
constexpr COLORREF kNavy = RGB(0x16, 0x40, 0x7c);
constexpr COLORREF kBlue = RGB(0x20, 0x68, 0xc8);
constexpr COLORREF kIce = RGB(0xd6, 0xe6, 0xfa);
constexpr COLORREF kGreen = RGB(0x22, 0xa0, 0x46);
constexpr COLORREF kYellow = RGB(0xff, 0xc6, 0x1e);
constexpr COLORREF kAmber = RGB(0xb8, 0x7c, 0x00);
constexpr COLORREF kRed = RGB(0xdc, 0x28, 0x28);
constexpr COLORREF kHairline = RGB(0xe8, 0xeb, 0xf0);

constexpr int kMargin = 12;
constexpr int kLineHeight = 24;

void Fill(HDC dc, const RECT& rect, COLORREF color) {
  FillRect(dc, &rect, ui::Brush(CreateSolidBrush(color)).get());
}

void Write(HDC dc, const std::wstring& text, RECT rect, UINT alignment, COLORREF color = kInk) {
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, color);
  DrawTextW(dc, text.c_str(), -1, &rect,
            alignment | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

ui::Font MakeFont(int weight, bool underline = false) {
  LOGFONTW font = ui::IconTitleLogFont();
  font.lfWeight = weight;
  font.lfUnderline = underline;
  return ui::Font(CreateFontIndirectW(&font));
}

RECT TitleRect(const RECT& bounds) {
  return ui::RectAt(bounds.left + kMargin, bounds.top + kMargin / 2, ui::Width(bounds) - 2 * kMargin,
                    kLineHeight);
}

Gdiplus::Color Paint(COLORREF color, BYTE alpha = 255) {
  return {alpha, GetRValue(color), GetGValue(color), GetBValue(color)};
}

// Maps a chart's numbers into its frame; what lies outside stays on the edge.
struct Scale {
  const Plot& plot;
  RECT frame;

  static float Along(const Axis& axis, double value, int from, int to) {
    const double fraction = (value - axis.first) / (axis.last - axis.first);
    return static_cast<float>(from +
                              (to - from) * (std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0)));
  }
  float X(double x) const { return Along(plot.x, x, frame.left, frame.right); }
  float Y(double y) const { return Along(plot.y, y, frame.bottom, frame.top); }

  std::vector<Gdiplus::PointF> Map(const std::vector<Point>& points) const {
    std::vector<Gdiplus::PointF> mapped;
    for (const Point& point : points) mapped.emplace_back(X(point.x), Y(point.y));
    return mapped;
  }
};

// The last tick shows the unit in place of its number.
std::vector<std::pair<double, std::wstring>> Ticks(const Axis& axis) {
  std::vector<std::pair<double, std::wstring>> ticks;
  for (long index = 0; index < std::lround((axis.last - axis.first) / axis.step); ++index) {
    const double value = axis.first + index * axis.step;
    wchar_t number[32];
    std::swprintf(number, std::size(number), L"%g", value);
    ticks.emplace_back(value, number);
  }
  ticks.emplace_back(axis.last, axis.unit);
  return ticks;
}

void DrawAxes(HDC dc, const Scale& scale, const RECT& room, bool grid) {
  constexpr int kGap = 6, kTickWidth = 60;
  const RECT& frame = scale.frame;
  for (const auto& [value, label] : Ticks(scale.plot.y)) {
    const int y = std::lround(scale.Y(value));
    if (grid) Fill(dc, {frame.left, y, frame.right, y + 1}, kHairline);
    Write(dc, label, {room.left, y - kLineHeight / 2, frame.left - kGap, y + kLineHeight / 2}, DT_RIGHT);
  }
  for (const auto& [value, label] : Ticks(scale.plot.x)) {
    const int x = std::lround(scale.X(value));
    if (grid) Fill(dc, {x, frame.top, x + 1, frame.bottom}, kHairline);
    Write(dc, label, ui::RectAt(x - kTickWidth / 2, frame.bottom, kTickWidth, kLineHeight), DT_CENTER);
  }
  Fill(dc, {frame.left, frame.top, frame.left + 1, frame.bottom}, kInk);
  Fill(dc, {frame.left, frame.bottom, frame.right + 1, frame.bottom + 1}, kInk);
}

void DrawCurves(HDC dc, const Scale& scale) {
  constexpr float kCurveWidth = 2, kMarkerRadius = 4;
  constexpr BYTE kShade = 40;
  Gdiplus::Graphics graphics(dc);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  if (auto points = scale.Map(scale.plot.curve); points.size() > 1) {
    const int count = static_cast<int>(points.size());
    const auto bottom = static_cast<float>(scale.frame.bottom);
    points.insert(points.end(), {{points.back().X, bottom}, {points.front().X, bottom}});
    const Gdiplus::SolidBrush shade(Paint(kBlue, kShade));
    graphics.FillPolygon(&shade, points.data(), count + 2);
    const Gdiplus::Pen pen(Paint(kBlue), kCurveWidth);
    graphics.DrawLines(&pen, points.data(), count);
  }
  if (const auto points = scale.Map(scale.plot.threshold); points.size() > 1) {
    const Gdiplus::Pen pen(Paint(kAmber));
    graphics.DrawLines(&pen, points.data(), static_cast<int>(points.size()));
  }
  if (const auto marker = scale.plot.marker) {
    const Gdiplus::SolidBrush brush(Paint(kGreen));
    graphics.FillEllipse(&brush, scale.X(marker->x) - kMarkerRadius, scale.Y(marker->y) - kMarkerRadius,
                         2 * kMarkerRadius, 2 * kMarkerRadius);
  }
}

}  // namespace

RECT LinkRect(const RECT& bounds, const std::wstring& link) {
  RECT rect = TitleRect(bounds);
  rect.left = rect.right - ui::TextExtent(MakeFont(FW_NORMAL).get(), link).cx;
  return rect;
}

RECT DrawCard(HDC dc, const RECT& bounds, const TitleLine& line) {
  Fill(dc, bounds, kWhite);
  FrameRect(dc, &bounds, ui::Brush(CreateSolidBrush(kSilver)).get());
  RECT rect = TitleRect(bounds);
  const RECT room{rect.left, rect.bottom + kMargin / 2, rect.right, bounds.bottom - kMargin / 2};

  const ui::Font bold = MakeFont(FW_BOLD), plain = MakeFont(FW_NORMAL),
                 underlined = MakeFont(FW_NORMAL, true);
  const ui::Selection titleFont(dc, bold.get());
  Write(dc, line.title, rect, DT_LEFT, kNavy);
  rect.left += ui::TextExtent(dc, line.title).cx + kMargin;
  const ui::Selection readingFont(dc, plain.get());
  Write(dc, line.reading, rect, DT_LEFT);
  const ui::Selection linkFont(dc, underlined.get());
  Write(dc, line.link, rect, DT_RIGHT, kBlue);
  return room;
}

void DrawPlot(HDC dc, const RECT& room, const Plot& plot, bool grid) {
  constexpr int kNumbersWidth = 38;
  const Scale scale{plot,
                    {room.left + kNumbersWidth, room.top + kMargin / 2, room.right - kMargin / 2,
                     room.bottom - kLineHeight}};
  if (IsRectEmpty(&scale.frame)) return;
  const ui::Font font = MakeFont(FW_NORMAL);
  const ui::Selection selection(dc, font.get());
  DrawAxes(dc, scale, room, grid);
  DrawCurves(dc, scale);
}

void DrawEvents(HDC dc, const RECT& room, const std::wstring& events) {
  constexpr int kMark = 8;
  constexpr int kColumns[] = {26, 150, 210};
  const ui::Font font = MakeFont(FW_NORMAL);
  const ui::Selection selection(dc, font.get());
  RECT row = ui::RectAt(room.left, room.top, ui::Width(room), kLineHeight);
  for (const std::wstring& line : text::Split(events, L'\n')) {
    const std::vector<std::wstring> cells = text::Split(line, L'|');
    if (cells.size() != std::size(kColumns) || row.bottom > room.bottom) return;
    if (row.top == room.top) {
      Fill(dc, row, kIce);
    } else {
      const COLORREF color = cells[1].starts_with(L'F')   ? kRed
                             : cells[1].starts_with(L'M') ? kYellow
                                                          : kGreen;
      Fill(dc, ui::RectAt(row.left + kMark, row.top + kMark, kMark, kMark), color);
      Fill(dc, {row.left, row.bottom - 1, row.right, row.bottom}, kHairline);
    }
    for (size_t column = 0; column < cells.size(); ++column) {
      Write(dc, cells[column], {row.left + kColumns[column], row.top, row.right, row.bottom}, DT_LEFT);
    }
    OffsetRect(&row, 0, kLineHeight);
  }
}

}  // namespace sim
