// Measures a line of text. A rich-edit window knows the fonts that stand in for missing characters, which GDI
// leaves out of its measure, so the larger of both counts.
#pragma once

#include <string>

#include "platform/ui/Handles.h"
#include "platform/ui/Window.h"

namespace dispbase {

// Get it from SharedInThread: a new window costs ten times as much as a measurement.
class TextMeter {
 public:
  SIZE Measure(const std::wstring& text, HFONT font);

 private:
  int RichEditWidth(const std::wstring& text, HFONT font);

  ui::MemoryDc m_dc{CreateCompatibleDC(nullptr)};
  ui::Library m_richEditLibrary;
  ui::Window m_richEdit;
  LOGFONTW m_richEditFont{};  // not the handle: a later font may get the same
};

}  // namespace dispbase
