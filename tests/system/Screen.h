// Finding things in the frame's window by what they are, and pointing at them.
#pragma once

#include <string>
#include <vector>

#include "tests/common/Desktop.h"

namespace system_test {

// The ID of the variable or method whose field holds the window; empty outside all fields.
std::wstring FieldOf(HWND window);
// The edit boxes, lists and buttons inside `root` that the user can reach; of one field when it is named.
std::vector<HWND> Inputs(HWND root, const std::wstring& field = L"");
// The visible texts of a field, as "Damping: |4|s". Empty when there is no such field.
std::string FieldTexts(HWND root, const std::wstring& field);

// On its label.
void ClickRow(HWND tree, int row);

// The windows of this thread, but for those that the system keeps for itself.
std::vector<std::wstring> TopLevelWindows();

}  // namespace system_test
