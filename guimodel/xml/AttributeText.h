// How the text of an attribute becomes a number, a flag or an enumerator.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace guimodel {

// White space, a sign, then digits up to the first other character; 0 without digits. The number wraps at
// 32 bits, so that an unsigned value or a mask with the top bit set keeps its bits.
int ParseInteger(std::wstring_view text);

// Everything but "0" and "FALSE", in any letter case.
bool IsTrueText(std::wstring_view text);

template <class Value>
struct Keyword {
  std::wstring_view text;
  Value value;
};

template <class Value, size_t N>
std::optional<Value> FindKeyword(const Keyword<Value> (&keywords)[N], std::wstring_view text) {
  for (const Keyword<Value>& keyword : keywords) {
    if (keyword.text == text) return keyword.value;
  }
  return std::nullopt;
}

}  // namespace guimodel
