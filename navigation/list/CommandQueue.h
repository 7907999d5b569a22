// Changes of rows run one after the other. Each tells the frame about items, and the frame may answer at
// once with another change, of any tree list; that one waits its turn.
#pragma once

#include <functional>

#include "navigation/list/ListView.h"

namespace navigation {

enum class Cursor { Unchanged, Wait };

struct TreeCommand {
  com::Ptr<IUnknown> control;  // keeps the list alive, which another control's call may be the one to reach
  ListView* list;
  Cursor cursor;  // over the list, until the queue is empty
  std::function<void()> run;
};

// Runs the command, unless one is running already. No list that has had a command redraws before the queue
// is empty.
void QueueTreeCommand(TreeCommand command);

bool AreTreeCommandsRunning();

}  // namespace navigation
