// The model behind the COM class. To the store it adds what depends on where the description lives and on the
// SDK that hosts it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "guimodel/DDParserXML.h"
#include "guimodel/lookups/HelpFileResolver.h"

namespace guimodel {

struct HelpLocation {
  HelpFile help;  // The declared file, or the default that stands in for it.
  bool isDeclared = false;
};

class CDDGuiModel : public CDDParserXML {
 public:
  // The file names are joined to `directory` as it is, so it should end with a separator.
  ParseResult Initialize(const std::wstring& directory, const std::wstring& descriptionFile,
                         const std::wstring& localizedFile, const std::wstring& language, int functionId,
                         HWND progress);

  // Tells the user of a failure. The new language is kept either way.
  bool ReloadLanguage(const std::wstring& language);

  // The full path of a file that the description names; empty for none. One outside the directory is taken
  // for a missing file: the help command has the shell open what it is given, which may start a program. The
  // path is the one that was judged, so that no file is judged in one form and opened in another.
  std::wstring InDirectory(const std::wstring& file) const;

  std::vector<std::wstring> LogoFiles(LogoType type) const;
  HelpLocation GetHelpFilePath(long type);

  void SetSDKInitialization(const std::wstring& initString) { m_initString = initString; }
  const std::wstring& SDKInitialization() const { return m_initString; }
  std::wstring ParseInitString(std::wstring_view key) const;

  // The SDK's viewer is meant for the device's own help, so both are empty while the default PDF stands in.
  std::wstring HelpApplication() const { return HelpSetting(L"HelpApplication"); }
  std::wstring HelpParameter() const { return HelpSetting(L"HelpParameter"); }

 private:
  std::wstring HelpSetting(std::wstring_view key) const;

  std::wstring m_directory;
  std::wstring m_descriptionFile;
  std::wstring m_initString;
  HelpFileResolver m_helpResolver;
};

}  // namespace guimodel
