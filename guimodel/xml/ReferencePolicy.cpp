/*
 * Resolves a reference against the folder of the file it stands in, then lets the result through
 * if it lies in the description's directory or, for a grammar, on a drive that is not remote.
 */
#include "guimodel/xml/ReferencePolicy.h"

#include <windows.h>

#include <string_view>

#include "support/rules/DeviceFiles.h"

namespace guimodel {
namespace {

constexpr std::wstring_view kLongPathPrefix = LR"(\\?\)";

// Shares and devices have no drive letter.
bool IsLocal(std::wstring_view fullPath) {
  // "\\?\C:\a.xsd" becomes "C:\a.xsd" and passes on; "\\?\UNC\host" becomes "UNC\host", whose
  // second character is no colon.
  if (fullPath.starts_with(kLongPathPrefix)) fullPath.remove_prefix(kLongPathPrefix.size());
  if (fullPath.size() < 2 || fullPath[1] != L':') return false;
  const std::wstring root = std::wstring(fullPath.substr(0, 2)) + L'\\';
  // A mapped network drive has a letter too, so the letter alone does not decide.
  return GetDriveTypeW(root.c_str()) != DRIVE_REMOTE;
}

}  // namespace

std::optional<std::wstring> ResolveReference(ReferenceKind kind, const std::wstring& reference,
                                             const std::wstring& referringFile,
                                             const std::wstring& directory) {
  std::optional<std::wstring> file = files::ReferencedFile(reference, files::FolderOf(referringFile));
  if (!file) return std::nullopt;
  if (files::IsInside(*file, directory) || (kind == ReferenceKind::Grammar && IsLocal(*file))) return file;
  return std::nullopt;
}

}  // namespace guimodel
