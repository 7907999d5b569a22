// How the user writes numbers and dates.
#pragma once

#include <windows.h>

namespace dispbase {

struct Locale {
  wchar_t decimalSeparator = L'.';
  wchar_t thousandsSeparator = L',';  // 0 for none
  bool dayFirst = false;
};

Locale ReadLocale(LCID id);
// Read once for each module.
const Locale& UserLocale();

// What printf writes and wcstod reads. The application that hosts us may change it at any time.
wchar_t RuntimeDecimalPoint();

}  // namespace dispbase
