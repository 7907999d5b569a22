// A command that is posted with a text. The receiver reads the text later, when the menu or the button that
// posted it may be gone.
#pragma once

#include <windows.h>

#include <string>

namespace bars {

// Posts WM_COMMAND with a pointer to a copy of the text that lasts as long as this library. Nothing is posted
// without a target.
void PostCommand(HWND target, UINT command, const std::wstring& text);

}  // namespace bars
