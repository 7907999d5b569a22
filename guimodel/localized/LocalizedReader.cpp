#include "guimodel/localized/LocalizedReader.h"

#include <optional>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "guimodel/localized/DDLocErrorHandler.h"
#include "guimodel/localized/GuiLabels.h"
#include "guimodel/localized/TextHandler.h"
#include "guimodel/xml/ErrorStream.h"
#include "guimodel/xml/Sandbox.h"
#include "guimodel/xml/XercesSession.h"

namespace guimodel {
namespace {

using xercesc::XMLUni;

void SetupReader(xercesc::SAX2XMLReaderImpl& reader, Sandbox& sandbox) {
  reader.setFeature(XMLUni::fgSAX2CoreValidation, true);
  reader.setFeature(XMLUni::fgXercesDynamic, false);
  reader.setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
  reader.setFeature(XMLUni::fgXercesSchema, true);
  reader.setFeature(XMLUni::fgXercesSchemaFullChecking, false);
  reader.setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, false);
  reader.setXMLEntityResolver(&sandbox);
  reader.setProperty(XMLUni::fgXercesSecurityManager, &sandbox.Security());
}

bool ReadTexts(Sandbox& sandbox, const std::wstring& language, ModelStore& store) {
  TextHandler texts(store, language, sandbox);
  CDDLocErrorHandler errors;
  xercesc::SAX2XMLReaderImpl reader(&sandbox.Heap());
  SetupReader(reader, sandbox);
  reader.setContentHandler(&texts);
  reader.setLexicalHandler(&texts);
  reader.setErrorHandler(&errors);
  return sandbox.Run(errors, [&](const xercesc::InputSource& file) { reader.parse(file); }) &&
         reader.getErrorCount() == 0;
}

// The session outlives the exceptions, whose messages are the library's memory.
bool SaxRead(const std::wstring& localizedPath, const std::wstring& descriptionPath,
             const std::wstring& language, ModelStore& store) {
  std::optional<XercesSession> session;
  try {
    session.emplace();
    Sandbox sandbox(localizedPath, descriptionPath);
    return ReadTexts(sandbox, language, store);
  } catch (const xercesc::XMLException& exception) {
    const std::wstring heading =
        session ? L"\nAn error occurred\n  Error: " : L"Error during initialization! :\n";
    WriteErrorLine(heading + exception.getMessage());
    return false;
  }
}

}  // namespace

bool ParseLocFile(const std::wstring& localizedPath, const std::wstring& descriptionPath,
                  const std::wstring& language, ModelStore& store) {
  LogStartOfRead(localizedPath, language);
  try {
    RegisterBuiltInGuiLabels(store);
    if (SaxRead(localizedPath, descriptionPath, language, store)) return true;
    WriteErrorLine(L"CDDParserXML: ParseLocFile failed!");
    Logger::Log(L"CDDParserXML: ParseLocFile() failed!");
  } catch (...) {
    WriteAndLogError(kUnknownExceptionText);
  }
  return false;
}

}  // namespace guimodel
