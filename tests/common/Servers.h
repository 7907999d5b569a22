// The COM servers of the build, seen from outside.
#pragma once

#include <string>
#include <vector>

#include "platform/com/Variant.h"

namespace test {

// The file names of all of them.
std::vector<std::wstring> ServerNames();

// The loaded servers whose DllCanUnloadNow answers S_FALSE: empty when no object is left.
std::vector<std::wstring> BusyServers();

// Calls a method by name through IDispatch; the arguments are in their natural order.
HRESULT InvokeByName(IDispatch* object, const wchar_t* method, std::vector<VARIANT> arguments = {});

}  // namespace test
