// A picture of a window as it stands on the screen.
#pragma once

#include <windows.h>

#include <string>

namespace sim {

// Throws std::runtime_error when the PNG file cannot be written.
void SaveScreenshot(HWND window, const std::wstring& file);

}  // namespace sim
