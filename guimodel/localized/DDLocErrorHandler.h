// Logs what the parser finds wrong with a localized file. It lets the read go on.
#pragma once

#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include "support/Logger.h"

namespace guimodel {

class CDDLocErrorHandler : public xercesc::ErrorHandler {
 public:
  void warning(const xercesc::SAXParseException& exception) override { Log(L"XMLWarning", exception); }
  void error(const xercesc::SAXParseException& exception) override { Log(L"XMLError", exception); }
  void fatalError(const xercesc::SAXParseException& exception) override { Log(L"Fatal XMLError", exception); }
  void resetErrors() override {}

 private:
  static void Log(const wchar_t* severity, const xercesc::SAXParseException& exception) {
    const XMLCh* file = exception.getSystemId();
    Logger::Log(L"%s at file (%s) line,col (%d, %d)=%s\n", severity, file ? file : L"",
                static_cast<int>(exception.getLineNumber()), static_cast<int>(exception.getColumnNumber()),
                exception.getMessage());
  }
};

}  // namespace guimodel
