#include "guimodel/xml/AttributeText.h"

#include <algorithm>
#include <cstdint>
#include <cwctype>

namespace guimodel {

int ParseInteger(std::wstring_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(L" \t\r\n"), text.size()));
  const bool negative = text.starts_with(L'-');
  if (negative || text.starts_with(L'+')) text.remove_prefix(1);

  uint32_t number = 0;
  for (const wchar_t digit : text.substr(0, text.find_first_not_of(L"0123456789"))) {
    number = number * 10 + static_cast<uint32_t>(digit - L'0');
  }
  return static_cast<int>(negative ? 0 - number : number);
}

bool IsTrueText(std::wstring_view text) {
  constexpr std::wstring_view kFalse = L"FALSE";
  return text != L"0" && !std::ranges::equal(text, kFalse, {}, [](wchar_t c) { return std::towupper(c); });
}

}  // namespace guimodel
