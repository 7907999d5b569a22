// Counts what the parser finds wrong with a description, and tells the user of a fatal error.
#pragma once

#include <xercesc/sax/ErrorHandler.hpp>

namespace guimodel {

class CDDDomErrorHandler : public xercesc::ErrorHandler {
 public:
  int ErrorCount() const { return m_errorCount; }

  void warning(const xercesc::SAXParseException&) override {}
  void error(const xercesc::SAXParseException& exception) override;
  void fatalError(const xercesc::SAXParseException& exception) override;
  void resetErrors() override { m_errorCount = 0; }

 private:
  int m_errorCount = 0;
};

}  // namespace guimodel
