#include "platform/text/Encoding.h"

#include <windows.h>

namespace text {

std::string ToUtf8(std::wstring_view text) {
  constexpr size_t kMostBytesPerUnit = 3;
  std::string bytes(text.size() * kMostBytesPerUnit, '\0');
  bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                                   static_cast<int>(bytes.size()), nullptr, nullptr));
  return bytes;
}

std::wstring FromUtf8(std::string_view bytes) {
  std::wstring text(bytes.size(), L'\0');
  text.resize(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                                  static_cast<int>(text.size())));
  return text;
}

}  // namespace text
