// Reads a description and its localized file, and holds what was read.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "guimodel/store/ModelStore.h"

namespace guimodel {

enum class ParseResult {
  Ok = 0,
  InvalidDescription = -1,
  XmlException = -2,
  DomException = -3,
  OtherException = -4,
  DocumentFailed = -5,
  LocalizedFileFailed = -6,
};

class CDDParserXML {
 public:
  // Starts from an empty store. After a failure the store holds what was read until then.
  ParseResult Parse(const std::wstring& descriptionPath, const std::wstring& localizedPath,
                    const std::wstring& language, int functionId, HWND progress);

  // Reads the texts of the current language into the items that are there.
  bool ParseLocFile();

  const ModelStore& Store() const { return *m_store; }
  const std::wstring& Language() const { return m_language; }
  void SetLanguage(const std::wstring& language) { m_language = language; }

 private:
  ParseResult ParseDescription(int functionId, HWND progress);

  std::wstring m_descriptionPath;
  std::wstring m_localizedPath;
  std::wstring m_language;
  std::unique_ptr<ModelStore> m_store = std::make_unique<ModelStore>();
};

}  // namespace guimodel
