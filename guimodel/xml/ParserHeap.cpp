#include "guimodel/xml/ParserHeap.h"

#include <exception>
#include <new>
#include <xercesc/util/PlatformUtils.hpp>

namespace guimodel {
namespace {

// Bounds the time where nothing piles up: every expansion, even of an empty entity, allocates and frees a
// reader of about 160 KB. This is room for 200,000 of them.
constexpr uint64_t kMaxTurnover = 32ULL << 30;

// Large enough for such a reader, which the system's heap would map and unmap each time.
constexpr size_t kLargestPooledBlock = 256 << 10;

// Stands before each block, because the library does not say how much it frees.
struct alignas(double) BlockHeader {
  size_t size;
};

}  // namespace

ParserHeap::ParserHeap(uint64_t budget)
    : m_pool({.largest_required_pool_block = kLargestPooledBlock}), m_budget(budget) {}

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
  try {
    auto* header =
        static_cast<BlockHeader*>(m_pool.allocate(sizeof(BlockHeader) + size, alignof(BlockHeader)));
    header->size = size;
    return header + 1;
  } catch (const std::bad_alloc&) {
    throw xercesc::OutOfMemoryException();
  }
}

void ParserHeap::deallocate(void* block) {
  if (!block) return;
  BlockHeader* header = static_cast<BlockHeader*>(block) - 1;
  m_held -= header->size;
  m_pool.deallocate(header, sizeof(BlockHeader) + header->size, alignof(BlockHeader));
}

// An exception may outlive this heap.
xercesc::MemoryManager* ParserHeap::getExceptionMemoryManager() {
  return xercesc::XMLPlatformUtils::fgMemoryManager;
}

}  // namespace guimodel
