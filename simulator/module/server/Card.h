// How the module looks: a white card with a title line, and below it a chart or a table.
#pragma once

#include <windows.h>

#include "simulator/module/server/Plot.h"

namespace sim {

struct TitleLine {
  std::wstring title;
  std::wstring reading;
  std::wstring link;
};

// Draws the card, and gives the room that is left inside it.
RECT DrawCard(HDC dc, const RECT& bounds, const TitleLine& line);
// Where the link is.
RECT LinkRect(const RECT& bounds, const std::wstring& link);

// GDI+ must be running.
void DrawPlot(HDC dc, const RECT& room, const Plot& plot, bool grid);
// Lines of "time|code|event", the heading first. The code's letter gives the row its colour.
void DrawEvents(HDC dc, const RECT& room, const std::wstring& events);

}  // namespace sim
