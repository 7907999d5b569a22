/*
 * Parses one file within a memory budget and answers the library's requests for external
 * resources. Run starts the parse inside the heap's budget, and the library calls back into
 * resolveEntity, which returns a source or throws. A refusal and an exceeded budget both end up in
 * Run, which turns them into one fatal error. ExpectDtd has to come before the library asks for
 * the DTD, which is otherwise judged as a plain entity.
 */
#include "guimodel/xml/Sandbox.h"

#include <windows.h>

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include "guimodel/xml/ReferencePolicy.h"
#include "support/rules/DeviceFiles.h"

namespace guimodel {

using files::FolderOf;
using files::FullPath;

namespace {

constexpr XMLSize_t kMaxEntityExpansions = 100'000;

// An honest document needs about twelve times its size.
constexpr uint64_t kBaseBudget = 256 << 20;
constexpr uint64_t kBudgetPerFileByte = 32;

struct RefusedReference {
  std::wstring reference;
};

// If the query fails, the size stays 0 and the base budget remains. A file of 1 MB gets 256 + 32 =
// 288 MB.
uint64_t BudgetFor(const std::wstring& file) {
  WIN32_FILE_ATTRIBUTE_DATA attributes{};
  GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &attributes);
  return kBaseBudget + kBudgetPerFileByte * attributes.nFileSizeLow;
}

}  // namespace

// The heap's budget is read from m_file, which must therefore stay declared before m_heap.
Sandbox::Sandbox(const std::wstring& file, const std::wstring& descriptionFile)
    : m_file(FullPath(file)), m_directory(FolderOf(FullPath(descriptionFile))), m_heap(BudgetFor(m_file)) {
  m_security.setEntityExpansionLimit(kMaxEntityExpansions);
}

void Sandbox::ExpectDtd(const XMLCh* systemId) {
  if (systemId) m_expectedDtd = systemId;
}

bool Sandbox::Run(xercesc::ErrorHandler& errors,
                  const std::function<void(const xercesc::InputSource&)>& parse) {
  std::wstring breach;
  try {
    m_heap.WithinBudget([&] { parse(xercesc::LocalFileInputSource(m_file.c_str())); });
    return true;
  } catch (const RefusedReference& refused) {
    breach = L"the reference to '" + refused.reference + L"' is not allowed";
  } catch (const BudgetExceeded&) {
    breach = L"the document expands too far";
  }
  // By now the budget is no longer enforced, so the handler can allocate freely. The breach
  // carries no position, hence line and column 0.
  errors.fatalError(xercesc::SAXParseException(breach.c_str(), nullptr, m_file.c_str(), 0, 0));
  return false;
}

xercesc::InputSource* Sandbox::resolveEntity(xercesc::XMLResourceIdentifier* resource) {
  const XMLCh* reference = resource->getSystemId();
  if (!reference) return nullptr;  // An import that names no file.

  const XMLCh* base = resource->getBaseURI();
  const ReferenceKind kind = IsGrammar(*resource) ? ReferenceKind::Grammar : ReferenceKind::Entity;
  const auto file = ResolveReference(kind, reference, base && *base ? FullPath(base) : m_file, m_directory);
  // Answering null would let the library open it by itself.
  if (!file) throw RefusedReference{reference};
  return new (&m_heap) xercesc::LocalFileInputSource(file->c_str(), &m_heap);  // The parser adopts it.
}

bool Sandbox::IsGrammar(const xercesc::XMLResourceIdentifier& resource) {
  if (resource.getResourceIdentifierType() != xercesc::XMLResourceIdentifier::ExternalEntity) return true;
  // An empty m_expectedDtd equals no system ID, so without an expected DTD this is an entity. The
  // caller has already ruled out a null ID.
  if (m_expectedDtd != resource.getSystemId()) return false;
  m_expectedDtd.reset();  // Once only, or an entity could borrow the DTD's name.
  return true;
}

}  // namespace guimodel
