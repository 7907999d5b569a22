// The library or program that this copy of the platform layer is linked into.
#pragma once

#include <oaidl.h>

#include <string>

#include "platform/com/Ptr.h"

namespace com {

HINSTANCE ThisModule() noexcept;
std::wstring ThisModulePath();

// Keeps DllCanUnloadNow at S_FALSE. Every com::Object holds one lock.
void LockModule() noexcept;
void UnlockModule() noexcept;
long ModuleLockCount() noexcept;

// The module's TYPELIB resource with that number, counted from 1, without registering it. Null when missing.
Ptr<ITypeLib> LoadEmbeddedTypeLibrary(int number);
// The description of an interface or class from the first embedded library that has it. Throws without one.
Ptr<ITypeInfo> LoadEmbeddedTypeInfo(REFGUID guid);

}  // namespace com
