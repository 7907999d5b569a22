// The limits under which one file is parsed: which other files it may pull in, and how far it may grow.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>

#include "guimodel/xml/ParserHeap.h"

namespace guimodel {

// A parser takes it as its entity resolver, and its `Heap` and `Security` as its own. Must outlive the
// parser.
class Sandbox : public xercesc::XMLEntityResolver {
 public:
  Sandbox(const std::wstring& file, const std::wstring& descriptionFile);

  ParserHeap& Heap() { return m_heap; }
  xercesc::SecurityManager& Security() { return m_security; }

  // To be called with the system ID of the DOCTYPE. The library asks for a DTD as for any other entity.
  void ExpectDtd(const XMLCh* systemId);

  // Calls `parse` with the file. A breach of the limits ends it, goes to `errors` as a fatal error like any
  // other, and gives false.
  bool Run(xercesc::ErrorHandler& errors, const std::function<void(const xercesc::InputSource&)>& parse);

  xercesc::InputSource* resolveEntity(xercesc::XMLResourceIdentifier* resource) override;

 private:
  bool IsGrammar(const xercesc::XMLResourceIdentifier& resource);

  std::wstring m_file;
  std::wstring m_directory;
  std::optional<std::wstring> m_expectedDtd;
  ParserHeap m_heap;
  xercesc::SecurityManager m_security;
};

}  // namespace guimodel
