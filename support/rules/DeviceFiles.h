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

// Whether `reference` names a file inside `directory`, which ends with a separator and may be relative.
bool NamesFileInside(const std::wstring& directory, const std::wstring& reference);

}  // namespace files
