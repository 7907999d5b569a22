/*
 * Reads the setting in base 16; an end pointer still at the start means no digits, which tells
 * "SYSTEM" from a real 0.
 */
#include "dispbase/text/BackgroundColor.h"

#include <cwchar>

namespace dispbase {

COLORREF ParseBackgroundColor(const std::wstring& setting) {
  wchar_t* end = nullptr;
  const COLORREF color = std::wcstoul(setting.c_str(), &end, 16);
  return end == setting.c_str() ? kSystemBackground : color;
}

}  // namespace dispbase
