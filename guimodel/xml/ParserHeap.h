// The memory of one parse, with a budget. Counting entity expansions is not enough to stop a file that
// explodes: one entity can be huge, and the library does not count expansions inside a DTD or a schema.
#pragma once

#include <cstdint>
#include <functional>
#include <memory_resource>
#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

namespace guimodel {

// Derives from the one exception that the library expects from an allocation.
class BudgetExceeded : public xercesc::OutOfMemoryException {};

// Must outlive the parser. Whatever an aborted parse leaves behind goes with it.
class ParserHeap : public xercesc::MemoryManager {
 public:
  explicit ParserHeap(uint64_t budget);
  ParserHeap(const ParserHeap&) = delete;
  ParserHeap& operator=(const ParserHeap&) = delete;

  // The budget holds only while `parse` runs: the parser's destructor allocates too, and must not throw.
  void WithinBudget(const std::function<void()>& parse);

  // Counts memory that a reader keeps elsewhere against the budget. Throws BudgetExceeded.
  void Charge(uint64_t bytes);

  void* allocate(XMLSize_t size) override;
  void deallocate(void* block) override;
  xercesc::MemoryManager* getExceptionMemoryManager() override;

 private:
  std::pmr::unsynchronized_pool_resource m_pool;
  uint64_t m_budget;
  bool m_enforced = false;
  uint64_t m_held = 0;
  uint64_t m_turnover = 0;
};

}  // namespace guimodel
