// Texts that the product puts together into a program's command line. A text of a device's files or of the
// SDK must stay one argument there: the program splits its command line at blanks outside quotes, a quote
// ends or begins a quoted part, and a backslash before a quote escapes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace files {

// Whether `text` can stand inside a quoted argument without ending it.
inline bool FitsInQuotes(std::wstring_view text) {
  return text.find(L'"') == std::wstring_view::npos && !text.ends_with(L'\\');
}

// `text` as one argument; nothing when it cannot be one.
inline std::optional<std::wstring> QuotedArgument(std::wstring_view text) {
  if (!FitsInQuotes(text)) return std::nullopt;
  return L'"' + std::wstring(text) + L'"';
}

}  // namespace files
