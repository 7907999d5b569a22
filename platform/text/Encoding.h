// Wide text to and from bytes. What cannot be converted becomes a replacement character.
#pragma once

#include <string>
#include <string_view>

namespace text {

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view bytes);

}  // namespace text
