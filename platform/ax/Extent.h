// A container and its control agree on sizes in HIMETRIC, hundredths of a millimetre.
#pragma once

#include <windows.h>

namespace ax {

SIZEL ToHimetric(SIZE pixels);
SIZE ToPixels(SIZEL himetric);

}  // namespace ax
