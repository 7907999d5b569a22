// The module feature "HeaderBackgroundColor".
#pragma once

#include <windows.h>

#include <string>

namespace dispbase {

// One bit above every colour: the header keeps the colour of a dialog.
inline constexpr COLORREF kSystemBackground = 0x1000000;

// A hexadecimal COLORREF, red in the lowest byte. "SYSTEM", like any text that does not begin with a number,
// gives kSystemBackground.
COLORREF ParseBackgroundColor(const std::wstring& setting);

}  // namespace dispbase
