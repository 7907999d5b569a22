// While it lives, every message box of this thread is noted and closed, so that nothing waits for a person.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace sim {

class MessageBoxSpy {
 public:
  MessageBoxSpy();
  MessageBoxSpy(const MessageBoxSpy&) = delete;
  ~MessageBoxSpy();

  // The boxes shown since the last call, each as "caption: text".
  std::vector<std::wstring> Take();

 private:
  HHOOK m_hook;
};

}  // namespace sim
