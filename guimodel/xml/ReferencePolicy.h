// Which files an XML document may pull in. Descriptions come from device vendors, and must neither read the
// user's files nor reach out to the network.
#pragma once

#include <optional>
#include <string>

namespace guimodel {

enum class ReferenceKind {
  Entity,   // Only from the description's directory or below it.
  Grammar,  // A schema or a DTD: from any local path as well.
};

// The file that `reference` names when it stands in `referringFile`, or nothing when it may not be read.
// `directory` is absolute and ends with a backslash.
std::optional<std::wstring> ResolveReference(ReferenceKind kind, const std::wstring& reference,
                                             const std::wstring& referringFile,
                                             const std::wstring& directory);

}  // namespace guimodel
