/*
 * Keeps a short text log of a run and prints it from two places: an exception handler and a
 * watchdog thread. Both reach the log through one global pointer, so one Trail can serve at a
 * time. An abort is turned into a trap, so that it too ends up in the exception handler. Note
 * appends to the newest line, so BeginVisit or BeginStep has to come before it.
 */
#include "tests/system/Trail.h"

#include <csignal>
#include <cstdio>

namespace system_test {
namespace {

constexpr size_t kLinesKept = 25;
constexpr ULONGLONG kLongestStep = 60000;
constexpr DWORD kWatchInterval = 100;

const Trail* g_trail = nullptr;

void Print(const char* what) {
  std::printf("%s\n%s", what, g_trail->Text().c_str());
  std::fflush(stdout);
}

// The test program's own handler comes next, and ends the process.
LONG CALLBACK OnFault(EXCEPTION_POINTERS* pointers) {
  const DWORD code = pointers->ExceptionRecord->ExceptionCode;
  // A vectored handler also sees exceptions that the program catches as usual, so other codes pass
  // without a print.
  if (code == EXCEPTION_ACCESS_VIOLATION || code == EXCEPTION_ILLEGAL_INSTRUCTION ||
      code == EXCEPTION_STACK_OVERFLOW) {
    Print("CRASHED");
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

// As a fault, a failed assertion of the standard library also gets a stack trace.
void OnAbort(int) { __builtin_trap(); }

}  // namespace

Trail::Trail()
    : m_faultHandler(AddVectoredExceptionHandler(TRUE, OnFault)),
      m_watchdog([this](const std::stop_token& stop) { Watch(stop); }) {
  g_trail = this;
  std::signal(SIGABRT, OnAbort);
}

Trail::~Trail() {
  std::signal(SIGABRT, SIG_DFL);
  RemoveVectoredExceptionHandler(m_faultHandler);
}

void Trail::BeginVisit(unsigned seed) {
  m_seed = seed;
  m_lines = {"start:"};
}

void Trail::BeginStep(int number) {
  m_lastStep = GetTickCount64();
  // The start line counts too: the 25th step of a visit pushes it out.
  if (m_lines.size() == kLinesKept) m_lines.pop_front();
  m_lines.push_back(std::to_string(number) + ":");
}

void Trail::Note(const std::string& event) { m_lines.back() += " " + event + ";"; }

std::string Trail::Text() const {
  std::string text = "SEED=" + std::to_string(m_seed) + ", the last steps:\n";
  for (const std::string& line : m_lines) text += "  " + line + "\n";
  return text;
}

void Trail::Watch(const std::stop_token& stop) const {
  for (; !stop.stop_requested(); Sleep(kWatchInterval)) {
    // Read before the clock: a step begun in between would otherwise make the unsigned difference
    // wrap to a huge number.
    const ULONGLONG lastStep = m_lastStep;
    if (GetTickCount64() - lastStep < kLongestStep) continue;
    Print("HANGS");
    TerminateProcess(GetCurrentProcess(), 3);
  }
}

}  // namespace system_test
