/*
 * Turns a description file into a ModelStore: the XML is validated and parsed inside a sandbox,
 * the DOM is read into the store, and the localized texts are then laid over the items found.
 * Parse remembers both paths and the language, so that ParseLocFile can run again alone after a
 * language change. Failures come back as a ParseResult, and exceptions from reading the
 * description are turned into one as well.
 */
#include "guimodel/DDParserXML.h"

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/XMLException.hpp>

#include "guimodel/description/DDDomErrorHandler.h"
#include "guimodel/description/DocumentPass.h"
#include "guimodel/localized/LocalizedReader.h"
#include "guimodel/xml/ErrorStream.h"
#include "guimodel/xml/Sandbox.h"
#include "guimodel/xml/XercesSession.h"

namespace guimodel {
namespace {

// A validating DOM parser inside a sandbox.
class DescriptionParser : public xercesc::XercesDOMParser {
 public:
  // The parser takes its memory, its entity resolver and its security manager from the sandbox, so
  // sandbox and error handler must both outlive it.
  DescriptionParser(Sandbox& sandbox, xercesc::ErrorHandler& errors)
      : XercesDOMParser(nullptr, &sandbox.Heap()), m_sandbox(sandbox) {
    setValidationScheme(Val_Always);
    setDoNamespaces(true);
    setDoSchema(true);
    setValidationSchemaFullChecking(true);
    setErrorHandler(&errors);
    setXMLEntityResolver(&sandbox);
    setSecurityManager(&sandbox.Security());
    // Otherwise what an entity brings in would hide below a node of its own, where no reader looks.
    setCreateEntityReferenceNodes(false);
  }

  void doctypeDecl(const xercesc::DTDElementDecl& root, const XMLCh* publicId, const XMLCh* systemId,
                   bool hasInternalSubset, bool hasExternalSubset) override {
    // The sandbox learns which DTD the document names before the base class handles the
    // declaration as usual.
    m_sandbox.ExpectDtd(systemId);
    XercesDOMParser::doctypeDecl(root, publicId, systemId, hasInternalSubset, hasExternalSubset);
  }

 private:
  Sandbox& m_sandbox;
};

ParseResult Fail(ParseResult result, const wchar_t* text) {
  WriteAndLogError(text);
  return result;
}

}  // namespace

ParseResult CDDParserXML::Parse(const std::wstring& descriptionPath, const std::wstring& localizedPath,
                                const std::wstring& language, int functionId, HWND progress) {
  LogStartOfRead(descriptionPath, language);
  // A failed initialization is only logged here; the parse is tried all the same.
  if (!XercesSession::s_XercesInitialization) {
    WriteErrorLine(L"CDDParserXML: s_XercesInitialization(!Successful) failed!");
  }
  m_descriptionPath = descriptionPath;
  m_localizedPath = localizedPath;
  m_language = language;
  // Replaces the old store as a whole, so references obtained through Store() before this call are
  // no longer valid.
  m_store = std::make_unique<ModelStore>();

  try {
    if (const ParseResult result = ParseDescription(functionId, progress); result != ParseResult::Ok) {
      return result;
    }
  } catch (const xercesc::XMLException&) {
    // The two Xerces exception classes are not related, so each needs its own handler to get its
    // own result.
    return Fail(ParseResult::XmlException, L"CDDParserXML: XMLException");
  } catch (const xercesc::DOMException&) {
    return Fail(ParseResult::DomException, L"CDDParserXML: DOM_DOMException");
  } catch (...) {
    return Fail(ParseResult::OtherException, kUnknownExceptionText);
  }

  // Runs once the whole description is in the store, and not after a failure, since the returns
  // above come first.
  for (CDDModule& module : m_store->modules.Items()) module.MarkConditionalDisplays();
  return ParseLocFile() ? ParseResult::Ok : ParseResult::LocalizedFileFailed;
}

ParseResult CDDParserXML::ParseDescription(int functionId, HWND progress) {
  // Declared first and so destroyed last: Xerces must stay initialized until parser and sandbox
  // are gone.
  const XercesSession session;
  Sandbox sandbox(m_descriptionPath, m_descriptionPath);
  CDDDomErrorHandler errors;
  DescriptionParser parser(sandbox, errors);
  sandbox.Run(errors, [&](const xercesc::InputSource& file) { parser.parse(file); });
  // Validation errors are counted by the handler. They are checked before the document is read, so
  // an invalid description puts nothing into the store.
  if (errors.ErrorCount() > 0) {
    Logger::Log(L"%d error(s) found while parsing file:\n %s", errors.ErrorCount(),
                m_descriptionPath.c_str());
    return ParseResult::InvalidDescription;
  }

  // The document belongs to the parser and goes with it when this method returns; whatever is to
  // last must be in the store by then.
  const xercesc::DOMDocument* document = parser.getDocument();
  if (!document) {
    return Fail(ParseResult::DocumentFailed, L"CDDParserXML: ParseDocument(parser.getDocument()) failed!");
  }
  ParseDocument(*document, functionId, progress, *m_store);
  return ParseResult::Ok;
}

bool CDDParserXML::ParseLocFile() {
  // The qualification is needed, since the member of the same name hides the free function.
  return guimodel::ParseLocFile(m_localizedPath, m_descriptionPath, m_language, *m_store);
}

}  // namespace guimodel
