// Checks that a declared help file is there, and otherwise falls back on a default PDF beside our library.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "guimodel/store/ModelStore.h"

namespace guimodel {

class HelpFileResolver {
 public:
  // `declared.file` is a full path or empty. The answer's is empty when there is no default either.
  HelpFile Resolve(const HelpFile& declared, const std::wstring& language);

  // Of the file last asked for; true before the first question.
  bool HelpFileExists() const { return m_helpFileExists; }

 private:
  // Every field of a display asks, so the disk is only consulted when path or language change.
  std::optional<std::pair<std::wstring, std::wstring>> m_resolvedFor;
  bool m_helpFileExists = true;
  std::wstring m_defaultPath;
};

}  // namespace guimodel
