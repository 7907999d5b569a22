/*
 * Cuts one language out of a text such as "|en|hours|de|Stunden": for "de" the key "|de|" is found
 * at 9, 13 characters go, and "Stunden" is left.
 */
#include "dispbase/text/LanguagePart.h"

#include <windows.h>

namespace dispbase {
namespace {

// Devices send Russian as bytes of code page 1251, each widened to one character.
void DecodeCyrillicBytes(std::wstring& text) {
  constexpr UINT kCyrillicCodePage = 1251;
  constexpr wchar_t kUndefinedByte = 0x98;
  for (wchar_t& character : text) {
    // ASCII is the same in both encodings, and characters above 0xFF are Unicode already.
    if (character < 0x80 || character > 0xFF || character == kUndefinedByte) continue;
    const char byte = static_cast<char>(character);
    MultiByteToWideChar(kCyrillicCodePage, 0, &byte, 1, &character, 1);
  }
}

}  // namespace

std::wstring SelectLanguagePart(std::wstring_view text, std::wstring_view language) {
  for (const std::wstring_view code : {language, std::wstring_view(L"en")}) {
    const std::wstring key = L'|' + std::wstring(code) + L'|';
    // An empty language would search for "||", so it is passed over in favour of English.
    if (const size_t found = text.find(key); !code.empty() && found != text.npos) {
      text.remove_prefix(found + key.size());
      break;
    }
  }
  // A text without bars comes back whole, since substr takes npos as its length.
  std::wstring part(text.substr(0, text.find(L'|')));
  if (language == L"ru") DecodeCyrillicBytes(part);
  return part;
}

}  // namespace dispbase
