// While it lives, every message box of this thread is noted and closed, so that no test waits for a person.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace test {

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

}  // namespace test
