#include "guimodel/description/DDDomErrorHandler.h"

#include <windows.h>

#include <xercesc/sax/SAXParseException.hpp>

#include "support/Logger.h"

namespace guimodel {

void CDDDomErrorHandler::error(const xercesc::SAXParseException& exception) {
  Logger::Log(L" XMLERROR:  %ld(%ld) : %s\n", static_cast<long>(exception.getLineNumber()),
              static_cast<long>(exception.getColumnNumber()), exception.getMessage());
  ++m_errorCount;
}

void CDDDomErrorHandler::fatalError(const xercesc::SAXParseException& exception) {
  error(exception);  // The box says neither where nor what.
  MessageBoxW(nullptr, L"FATAL ERROR found parsing VORTIL XML file!", L"XML Reader", MB_OK);
}

}  // namespace guimodel
