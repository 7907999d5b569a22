// Who is inside whom: the DD-processing calls and functions that are under way, and the SDK's own calls into
// the product.
//
// A DD-processing call or a function may not come while another is still on the stack, unless the SDK has
// asked for a clean-up from inside that one. Nor may a DD-processing call come while the SDK is inside the
// product: what a notice or a request makes the product do waits until it has returned. Only a clean-up
// (Shutdown, OnConnectionStatusChange, LockGUI) lets the product end there what it has begun, since that is
// what the SDK asks for; it begins nothing there.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sim {

class Stack {
 public:
  enum class Kind {
    Processing,  // a call of ISDKDDProcessing
    Function,    // CallFunction, which may run a dialog of the SDK's own
    Notice,      // the SDK tells the product something or asks it a question: OnChange, ISDKAsyncStatus, a
                 // label, and the requests of ISDKModule that are not clean-ups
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

  // The DD-processing call or function under way that has not asked for a clean-up since it began.
  std::optional<std::string> OpenProcessing() const {
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
      if (entry->kind == Kind::CleanUp) return std::nullopt;
      if (IsProductsCall(entry->kind)) return entry->what;
    }
    return std::nullopt;
  }
  // The innermost call into the product under way, and whether it is a clean-up.
  struct Inside {
    std::string what;
    bool cleanUp;
  };
  std::optional<Inside> InsideProduct() const {
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
      if (!IsProductsCall(entry->kind)) return Inside{entry->what, entry->kind == Kind::CleanUp};
    }
    return std::nullopt;
  }
  // Why a DD-processing call may not come now, if it may not: `ends` is true of those that end what was
  // begun, EndItem and LeaveMenu.
  std::optional<std::string> RefusesProcessing(bool ends) const {
    if (const auto inside = InsideProduct(); inside && !(inside->cleanUp && ends))
      return "inside " + inside->what;
    if (const auto outer = OpenProcessing()) return "inside " + *outer;
    return std::nullopt;
  }

 private:
  struct Frame {
    Kind kind;
    std::string what;
  };
  static bool IsProductsCall(Kind kind) { return kind == Kind::Processing || kind == Kind::Function; }

  std::vector<Frame> m_entries;
};

}  // namespace sim
