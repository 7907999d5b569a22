// The names of the simulator's extern modules.
#pragma once

namespace progid {

// With layout, navigation, commands and a resource library.
inline constexpr wchar_t kSimExternModule[] = L"ZOLMARETSim.ExternModule";
// With ISDKModule alone.
inline constexpr wchar_t kSimPlainModule[] = L"ZOLMARETSim.PlainModule";
inline constexpr wchar_t kSimModuleProbe[] = L"ZOLMARETSim.ModuleProbe";

}  // namespace progid
