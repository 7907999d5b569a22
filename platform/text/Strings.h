// The small operations on wide text that the standard library lacks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace text {

// Without white space at the start, at the end, or at both.
std::wstring TrimLeft(std::wstring_view text);
std::wstring TrimRight(std::wstring_view text);
std::wstring Trim(std::wstring_view text);

bool Contains(std::wstring_view text, std::wstring_view part);
std::wstring ToLower(std::wstring text);

// From left to right; what was put in is not searched again.
std::wstring ReplaceAll(std::wstring text, std::wstring_view from, std::wstring_view to);

// The pieces between the separators, empty ones included.
std::vector<std::wstring> Split(std::wstring_view text, wchar_t separator);

// The decimal number at the start of the text, as atoi reads it: 0 when there is none. It saturates.
int LeadingInt(const std::wstring& text);

}  // namespace text
