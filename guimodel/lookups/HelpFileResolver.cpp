#include "guimodel/lookups/HelpFileResolver.h"

#include <cstdio>

#include "platform/com/Module.h"
#include "support/rules/DeviceFiles.h"

namespace guimodel {
namespace {

bool CanOpen(const std::wstring& path) {
  std::FILE* file = path.empty() ? nullptr : _wfopen(path.c_str(), L"rb");
  if (file) std::fclose(file);
  return file != nullptr;
}

std::wstring DefaultHelpPath(const std::wstring& language) {
  const std::wstring stem = files::FolderOf(com::ThisModulePath()) + L"default_device_help_";
  for (const std::wstring& path : {stem + language + L".pdf", stem + L"en.pdf"}) {
    if (CanOpen(path)) return path;
  }
  return {};
}

}  // namespace

HelpFile HelpFileResolver::Resolve(const HelpFile& declared, const std::wstring& language) {
  if (std::pair key(declared.file, language); key != m_resolvedFor) {
    m_helpFileExists = CanOpen(declared.file);
    if (!m_helpFileExists) m_defaultPath = DefaultHelpPath(language);
    m_resolvedFor = std::move(key);
  }
  return m_helpFileExists ? declared : HelpFile{m_defaultPath, kNO};
}

}  // namespace guimodel
