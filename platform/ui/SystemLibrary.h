// A library of Windows, loaded by its whole path: a search could find a planted one in a device's directory.
#pragma once

#include <string>

#include "platform/ui/Handles.h"

namespace ui {

// Null when it cannot be loaded.
Library LoadSystemLibrary(const std::wstring& name);

}  // namespace ui
