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

bool NamesFileInside(const std::wstring& directory, const std::wstring& reference) {
  const std::wstring folder = FullPath(directory);
  const std::optional<std::wstring> file = ReferencedFile(reference, folder);
  return file && IsInside(*file, folder);
}

}  // namespace files
