// Which files the files of a device may name. They come from the device's vendor, and must reach neither the
// user's other files nor the network: a reference counts only when it stays inside the device directory.
#pragma once

#include <optional>
#include <string>

namespace files {

// The absolute form of a path, without "." and ".."; empty when it has none.
std::wstring FullPath(const std::wstring& path);

// The folder of an absolute path, with its closing backslash.
std::wstring FolderOf(const std::wstring& fullPath);

// The absolute path of the file that `reference` names when it stands in `folder` (absolute, with its closing
// backslash). Nothing when it names no file of its own: a URL of another scheme than "file", a separator in
// disguise, or a drive without its root, which leads wherever that drive's current directory happens to be.
std::optional<std::wstring> ReferencedFile(std::wstring reference, const std::wstring& folder);

// Whether an absolute path lies in `directory` (absolute, with its closing backslash) or below it.
bool IsInside(const std::wstring& fullPath, const std::wstring& directory);

// The path to open for the file that `reference` names in `directory` (which ends with a separator and may be
// relative): the two joined as they stand, when the join names a file inside the directory; nothing
// otherwise. The join is judged, not the reference alone, since the platform collapses doubled separators and
// stops ".." at the root, so that a reference read on its own may name another file than the join does. A
// reference that begins at a root (a separator, a drive, a URL) names nothing in the directory; nor does a
// ".." under a directory in the "\\?\" form, which the platform takes as it stands.
std::optional<std::wstring> FileInside(const std::wstring& directory, const std::wstring& reference);

}  // namespace files
