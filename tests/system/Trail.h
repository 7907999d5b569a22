// The last steps of a random run. It prints them when the process crashes, aborts or stops making steps.
#pragma once

#include <windows.h>

#include <atomic>
#include <deque>
#include <string>
#include <thread>

namespace system_test {

class Trail {
 public:
  Trail();
  Trail(const Trail&) = delete;
  ~Trail();

  void BeginVisit(unsigned seed);
  void BeginStep(int number);
  // Adds to the line of the present step.
  void Note(const std::string& event);
  std::string Text() const;

 private:
  void Watch(const std::stop_token& stop) const;

  unsigned m_seed = 0;
  std::deque<std::string> m_lines;
  std::atomic<ULONGLONG> m_lastStep = GetTickCount64();
  void* m_faultHandler;
  std::jthread m_watchdog;
};

}  // namespace system_test
