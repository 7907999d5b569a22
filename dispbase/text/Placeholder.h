// An ID such as "__3" stands for an item of a device menu that is known only at run time.
#pragma once

#include <optional>
#include <string>

namespace dispbase {

// The number of a placeholder; nothing for any other ID.
std::optional<long> ParseNumericId(const std::wstring& id);
inline bool IsPlaceholder(const std::wstring& id) { return ParseNumericId(id).has_value(); }

}  // namespace dispbase
