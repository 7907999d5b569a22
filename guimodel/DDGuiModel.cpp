/*
 * Adds to the parsed store what depends on the description's directory, the current language and
 * the SDK's init string. Initialize has to come first, since it sets the directory against which
 * InDirectory judges the file names handed out for logos and help.
 */
#include "guimodel/DDGuiModel.h"

#include "support/rules/DeviceFiles.h"
#include "support/rules/InitString.h"

namespace guimodel {
namespace {

// Follows the style of the path: "dev/a" gets a slash at its end, "C:\dev" a backslash, and a path
// that already ends with its separator stays as it is.
std::wstring WithSeparator(const std::wstring& directory) {
  const wchar_t separator = directory.find(L'/') != std::wstring::npos ? L'/' : L'\\';
  return directory.ends_with(separator) ? directory : directory + separator;
}

}  // namespace

ParseResult CDDGuiModel::Initialize(const std::wstring& directory, const std::wstring& descriptionFile,
                                    const std::wstring& localizedFile, const std::wstring& language,
                                    int functionId, HWND progress) {
  m_directory = WithSeparator(directory);
  m_descriptionFile = descriptionFile;
  return Parse(directory + descriptionFile, directory + localizedFile, language, functionId, progress);
}

bool CDDGuiModel::ReloadLanguage(const std::wstring& language) {
  if (language == Language()) return true;
  // Has to precede the parse, because ParseLocFile reads the texts of whatever language is
  // current.
  SetLanguage(language);
  if (ParseLocFile()) return true;
  MessageBoxW(nullptr, (m_directory + m_descriptionFile).c_str(), L"Open failed!", MB_OK);
  return false;
}

std::wstring CDDGuiModel::InDirectory(const std::wstring& file) const {
  return files::FileInside(m_directory, file).value_or(std::wstring());
}

std::vector<std::wstring> CDDGuiModel::LogoFiles(LogoType type) const {
  std::vector<std::wstring> files;
  for (const CDDLogo& logo : Store().logos) {
    if (logo.type == type) files.push_back(InDirectory(logo.file));
  }
  return files;
}

HelpLocation CDDGuiModel::GetHelpFilePath(long type) {
  HelpFile declared;
  if (type == kHELPDTM) declared = Store().deviceHelp;
  if (type == kHELPUI) declared = Store().interfaceHelp;
  // Taken before InDirectory, which may turn a declared name into an empty path: the flag tells
  // whether the description names a file, not whether that file can be used.
  const bool isDeclared = !declared.file.empty();
  declared.file = InDirectory(declared.file);
  return {m_helpResolver.Resolve(declared, Language()), isDeclared};
}

std::wstring CDDGuiModel::ParseInitString(std::wstring_view key) const {
  return InitValue(m_initString, key);
}

std::wstring CDDGuiModel::HelpSetting(std::wstring_view key) const {
  return m_helpResolver.HelpFileExists() ? ParseInitString(key) : std::wstring();
}

}  // namespace guimodel
