#include "guimodel/xml/ReferencePolicy.h"

#include <windows.h>

#include <shlwapi.h>

#include <algorithm>
#include <string_view>

#include "platform/text/Strings.h"

namespace guimodel {
namespace {

constexpr std::wstring_view kLongPathPrefix = LR"(\\?\)";

// The XML library opens the yen and won signs as backslashes, so they could smuggle in a "..".
constexpr wchar_t kDisguisedSeparators[] = L"\u00A5\u20A9";

bool StartsWithIgnoringCase(std::wstring_view text, std::wstring_view prefix) {
  const int length = static_cast<int>(prefix.size());
  return text.size() >= prefix.size() &&
         CompareStringOrdinal(text.data(), length, prefix.data(), length, TRUE) == CSTR_EQUAL;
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

// Shares and devices have no drive letter.
bool IsLocal(std::wstring_view fullPath) {
  if (fullPath.starts_with(kLongPathPrefix)) fullPath.remove_prefix(kLongPathPrefix.size());
  if (!HasDriveLetter(fullPath)) return false;
  const std::wstring root = std::wstring(fullPath.substr(0, 2)) + L'\\';
  return GetDriveTypeW(root.c_str()) != DRIVE_REMOTE;
}

}  // namespace

std::wstring FullPath(const std::wstring& path) {
  std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
  full.resize(GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
  return full;
}

std::wstring FolderOf(const std::wstring& fullPath) { return fullPath.substr(0, fullPath.rfind(L'\\') + 1); }

std::optional<std::wstring> ResolveReference(ReferenceKind kind, const std::wstring& reference,
                                             const std::wstring& referringFile,
                                             const std::wstring& directory) {
  const std::optional<std::wstring> path = PathOf(reference);
  if (!path || path->find_first_of(kDisguisedSeparators) != std::wstring::npos) return std::nullopt;

  const bool isRooted = path->starts_with(L'\\') || HasDriveLetter(*path);
  std::wstring file = FullPath(isRooted ? *path : FolderOf(referringFile) + *path);
  const bool isInside = !directory.empty() && StartsWithIgnoringCase(file, directory);
  if (isInside || (kind == ReferenceKind::Grammar && IsLocal(file))) return file;
  return std::nullopt;
}

}  // namespace guimodel
