#include "navigation/list/CommandQueue.h"

#include <deque>
#include <map>

#include "platform/ScopedValue.h"

namespace navigation {
namespace {

// On the stack of the call that runs it. Frames in other apartments have their own.
thread_local std::deque<TreeCommand>* g_running = nullptr;

class SuspendedLists {
 public:
  SuspendedLists() = default;
  SuspendedLists(const SuspendedLists&) = delete;
  ~SuspendedLists() {
    for (const auto& [list, control] : m_lists) list->SetRedraw(true);
  }

  void Add(const TreeCommand& command) {
    if (m_lists.emplace(command.list, command.control).second) command.list->SetRedraw(false);
  }

 private:
  std::map<ListView*, com::Ptr<IUnknown>> m_lists;
};

// The system asks for the cursor only when the mouse moves; until then the wait cursor would stay.
class CursorKeeper {
 public:
  CursorKeeper() = default;
  CursorKeeper(const CursorKeeper&) = delete;
  ~CursorKeeper() {
    if (GetCursor() == LoadCursorW(nullptr, IDC_WAIT)) SetCursor(m_before);
  }

 private:
  HCURSOR m_before = GetCursor();
};

}  // namespace

void QueueTreeCommand(TreeCommand command) {
  if (g_running) return g_running->push_back(std::move(command));

  const CursorKeeper cursor;
  if (command.cursor == Cursor::Wait) command.list->ShowWaitCursor();
  SuspendedLists suspended;
  std::deque<TreeCommand> queue{std::move(command)};
  const ScopedValue running(g_running, &queue);
  for (; !queue.empty(); queue.pop_front()) {
    suspended.Add(queue.front());
    com::Guard(queue.front().run);
  }
}

bool AreTreeCommandsRunning() { return g_running != nullptr; }

}  // namespace navigation
