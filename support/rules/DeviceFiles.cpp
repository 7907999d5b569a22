#include "support/rules/DeviceFiles.h"

#include <windows.h>

#include <shlwapi.h>

#include <algorithm>
#include <string_view>

#include "platform/text/Strings.h"

namespace files {
namespace {

// The XML library opens the yen and won signs as backslashes, and some code pages turn them into one, so they
// could smuggle in a "..".
constexpr wchar_t kDisguisedSeparators[] = L"\u00A5\u20A9";

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// A path that begins "\\?\" or "\??\" is handed to the file system as it is, without resolving "..".
bool IsVerbatim(std::wstring_view path) {
  return path.size() >= 4 && IsSeparator(path[0]) && (IsSeparator(path[1]) || path[1] == L'?') &&
         path[2] == L'?' && IsSeparator(path[3]);
}

// Also ".." with the dots and blanks that the platform drops at the end of a name.
bool HasParentStep(std::wstring_view path) {
  for (size_t start = 0; start <= path.size();) {
    const size_t end = std::min(path.find_first_of(L"\\/", start), path.size());
    const std::wstring_view name = path.substr(start, end - start);
    if (name.starts_with(L"..") && name.find_first_not_of(L". ") == std::wstring_view::npos) return true;
    start = end + 1;
  }
  return false;
}

bool HasDriveLetter(std::wstring_view path) { return path.size() >= 2 && path[1] == L':'; }

// A colon after the first letter ends a drive, a later one before any separator ends a scheme.
bool IsUrl(std::wstring_view reference) {
  const size_t end = reference.find_first_of(L":/\\");
  return end != std::wstring_view::npos && end > 1 && reference[end] == L':';
}

// The path that a reference spells; nothing for a URL that is no file's.
std::optional<std::wstring> PathOf(std::wstring reference) {
  if (IsUrl(reference)) {
    std::wstring path(reference.size() + 1, L'\0');
    DWORD length = static_cast<DWORD>(path.size());
    if (FAILED(PathCreateFromUrlW(reference.c_str(), path.data(), &length, 0))) return std::nullopt;
    path.resize(length);
    return path;
  }
  // A list of schema locations is divided by blanks, so there a blank has to be escaped.
  reference = text::ReplaceAll(std::move(reference), L"%20", L" ");
  std::ranges::replace(reference, L'/', L'\\');
  return reference;
}

}  // namespace

std::wstring FullPath(const std::wstring& path) {
  std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
  full.resize(GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
  return full;
}

std::wstring FolderOf(const std::wstring& fullPath) { return fullPath.substr(0, fullPath.rfind(L'\\') + 1); }

std::optional<std::wstring> ReferencedFile(std::wstring reference, const std::wstring& folder) {
  const std::optional<std::wstring> path = PathOf(std::move(reference));
  if (!path || path->find_first_of(kDisguisedSeparators) != std::wstring::npos) return std::nullopt;
  const bool hasDrive = HasDriveLetter(*path);
  if (hasDrive && (path->size() == 2 || (*path)[2] != L'\\')) return std::nullopt;
  const bool isRooted = hasDrive || path->starts_with(L'\\');
  return FullPath(isRooted ? *path : folder + *path);
}

bool IsInside(const std::wstring& fullPath, const std::wstring& directory) {
  const int length = static_cast<int>(directory.size());
  return !directory.empty() && fullPath.size() >= directory.size() &&
         CompareStringOrdinal(fullPath.data(), length, directory.data(), length, TRUE) == CSTR_EQUAL;
}

std::optional<std::wstring> FileInside(const std::wstring& directory, const std::wstring& reference) {
  // A colon begins a drive or a scheme, or names a stream of a file rather than the file.
  if (reference.empty() || reference.find_first_of(kDisguisedSeparators) != std::wstring::npos ||
      reference.find(L':') != std::wstring::npos || IsSeparator(reference.front())) {
    return std::nullopt;
  }
  if (IsVerbatim(directory) && HasParentStep(reference)) return std::nullopt;
  std::wstring file = directory + reference;
  return IsInside(FullPath(file), FullPath(directory)) ? std::optional(std::move(file)) : std::nullopt;
}

}  // namespace files
