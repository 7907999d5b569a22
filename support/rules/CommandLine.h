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

// Whether `text` stays one argument wherever it stands, also outside quotes, and whether it is plain text to
// a command interpreter: no blank or tab ends it, and no operator or variable of the interpreter is in it.
inline bool IsOneWord(std::wstring_view text) {
  return FitsInQuotes(text) && text.find_first_of(L" \t&|<>^%") == std::wstring_view::npos;
}

// `text` as one argument; nothing when it cannot be one.
inline std::optional<std::wstring> QuotedArgument(std::wstring_view text) {
  if (!FitsInQuotes(text)) return std::nullopt;
  return L'"' + std::wstring(text) + L'"';
}

}  // namespace files
