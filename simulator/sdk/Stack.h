// Who is inside whom: the DD-processing calls that are under way, and the SDK's own calls into the product.
//
// A DD-processing call may not come while another is still on the stack, unless the SDK has asked for a
// clean-up from inside that one (Shutdown, OnConnectionStatusChange, LockGUI). A write may not come while the
// SDK is inside the product at all: it is the user's act, never a side effect of a notice.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sim {

class Stack {
 public:
  enum class Kind {
    Processing,  // a call of ISDKDDProcessing
    Notice,      // the SDK tells the product something: OnChange, ISDKAsyncStatus, a label
    CleanUp,     // the SDK asks the product to give something up
  };

  // Stands on the stack for as long as it lives.
  class Entry {
   public:
    Entry(Stack& stack, Kind kind, std::string what) : m_stack(stack) {
      m_stack.m_entries.push_back({kind, std::move(what)});
    }
    Entry(const Entry&) = delete;
    ~Entry() { m_stack.m_entries.pop_back(); }

   private:
    Stack& m_stack;
  };

  // The DD-processing call under way that has not asked for a clean-up since it began.
  std::optional<std::string> OpenProcessing() const {
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
      if (entry->kind == Kind::CleanUp) return std::nullopt;
      if (entry->kind == Kind::Processing) return entry->what;
    }
    return std::nullopt;
  }
  // The innermost call into the product under way.
  std::optional<std::string> InsideProduct() const {
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
      if (entry->kind != Kind::Processing) return entry->what;
    }
    return std::nullopt;
  }

 private:
  struct Frame {
    Kind kind;
    std::string what;
  };
  std::vector<Frame> m_entries;
};

}  // namespace sim
