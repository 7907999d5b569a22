// The windows that show the value of a control that takes input. They are not in the dialog's template: which
// one a field needs is known only later, and each costs time in a display of many fields.
#pragma once

#include "platform/ui/Window.h"

namespace dispbase {

// Where a value window of one line stands in the dialog, until the first layout gives it its column.
RECT ValueRow(HWND dialog);
// A visible child of the options' parent.
void CreateValueWindow(ui::Window& window, ui::CreateOptions options, HFONT font);
// The sunken text of a value that cannot be changed.
void CreateReadOnlyValue(ui::Window& window, HWND dialog, HFONT font);

}  // namespace dispbase
