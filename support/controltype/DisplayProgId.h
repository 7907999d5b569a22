// Which display control shows a variable.
#pragma once

// Takes a VarType and a HandlingType; null when no control shows that combination.
const wchar_t* DisplayProgId(long varType, long handling);
