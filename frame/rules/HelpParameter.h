// The init string can give a text to open in place of a help file's path.
#pragma once

#include <string>

namespace frame {

// Fills in "[ENV:name]", "[LANGID]" and "[HELPFILEPATHNAME]", in this order. The value of a variable is
// expanded in its turn; an opener without its "]" stays as it is.
std::wstring ExpandHelpParameter(std::wstring parameter, const std::wstring& language,
                                 const std::wstring& helpFile);

}  // namespace frame
