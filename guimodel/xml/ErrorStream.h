// Why a read failed, for whoever watches the host's standard error stream or the log.
#pragma once

#include <cstdio>
#include <string>

#include "support/Logger.h"

namespace guimodel {

// What both readers say of an exception that they know nothing about.
inline constexpr wchar_t kUnknownExceptionText[] = L"CDDParserXML: ... Exception";

inline void WriteErrorLine(const std::wstring& text) {
  std::fprintf(stderr, "%ls\n", text.c_str());
  std::fflush(stderr);
}

inline void WriteAndLogError(const wchar_t* text) {
  WriteErrorLine(text);
  Logger::Log(L"%s", text);
}

inline void LogStartOfRead(const std::wstring& path, const std::wstring& language) {
  Logger::Log(L"Parsing file : %s", path.c_str());
  Logger::Log(L"Language : %s", language.c_str());
}

}  // namespace guimodel
