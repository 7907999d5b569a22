#include "platform/text/Strings.h"

#include <windows.h>

#include <cwchar>
#include <cwctype>

namespace text {

std::wstring TrimLeft(std::wstring_view text) {
  while (!text.empty() && std::iswspace(text.front())) text.remove_prefix(1);
  return std::wstring(text);
}

std::wstring TrimRight(std::wstring_view text) {
  while (!text.empty() && std::iswspace(text.back())) text.remove_suffix(1);
  return std::wstring(text);
}

std::wstring Trim(std::wstring_view text) { return TrimLeft(TrimRight(text)); }

bool Contains(std::wstring_view text, std::wstring_view part) { return text.find(part) != text.npos; }

std::wstring ToLower(std::wstring text) {
  CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

std::wstring ReplaceAll(std::wstring text, std::wstring_view from, std::wstring_view to) {
  if (from.empty()) return text;
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::vector<std::wstring> Split(std::wstring_view text, wchar_t separator) {
  std::vector<std::wstring> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

int LeadingInt(const std::wstring& text) { return std::wcstol(text.c_str(), nullptr, 10); }

}  // namespace text
