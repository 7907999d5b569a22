#include "guimodel/xml/ParserHeap.h"

#include <exception>
#include <new>
#include <xercesc/util/PlatformUtils.hpp>

namespace guimodel {
namespace {

// Bounds the time where nothing piles up: every expansion, even of an empty entity, allocates and frees a
// reader of about 160 KB. This is room for 200,000 of them.
constexpr uint64_t kMaxTurnover = 32ULL << 30;

}  // namespace

ParserHeap::ParserHeap(uint64_t budget) : m_heap(HeapCreate(HEAP_NO_SERIALIZE, 0, 0)), m_budget(budget) {
  if (!m_heap) throw std::bad_alloc();
}

ParserHeap::~ParserHeap() { HeapDestroy(m_heap); }

void ParserHeap::WithinBudget(const std::function<void()>& parse) {
  m_enforced = true;
  try {
    parse();
  } catch (...) {
    m_enforced = false;
    throw;
  }
  m_enforced = false;
}

void ParserHeap::Charge(uint64_t bytes) {
  m_held += bytes;
  m_turnover += bytes;
  // The destructors of an aborted parse may still need memory.
  if (m_enforced && (m_held > m_budget || m_turnover > kMaxTurnover) && std::uncaught_exceptions() == 0) {
    throw BudgetExceeded();
  }
}

void* ParserHeap::allocate(XMLSize_t size) {
  Charge(size);
  void* block = HeapAlloc(m_heap, 0, size);
  if (!block) throw xercesc::OutOfMemoryException();
  return block;
}

void ParserHeap::deallocate(void* block) {
  if (!block) return;
  m_held -= HeapSize(m_heap, 0, block);
  HeapFree(m_heap, 0, block);
}

// An exception may outlive this heap.
xercesc::MemoryManager* ParserHeap::getExceptionMemoryManager() {
  return xercesc::XMLPlatformUtils::fgMemoryManager;
}

}  // namespace guimodel
