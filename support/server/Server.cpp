#include "platform/com/server/Server.h"

// The support library is a server for the sake of its type library alone.
std::span<const com::ClassEntry> com::ServerClasses() { return {}; }
