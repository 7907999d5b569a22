// The registry keys of a server: its classes, and its own type library, which is TYPELIB resource 1.
#pragma once

#include <span>

#include "platform/com/server/Server.h"

namespace com {

void Register(std::span<const ClassEntry> classes);
// Also succeeds when the server is not registered.
void Unregister(std::span<const ClassEntry> classes);

}  // namespace com
