// The device sends some texts in all its languages at once: "|en|hours|de|Stunden".
#pragma once

#include <string>
#include <string_view>

namespace dispbase {

// The part in that language, else the English one, else what stands before the first bar.
std::wstring SelectLanguagePart(std::wstring_view text, std::wstring_view language);

}  // namespace dispbase
