// The entry of every test program.
#include <gmock/gmock.h>
#include <ole2.h>

#include <cstdio>
#include <span>

#include "platform/ui/Handles.h"

namespace {

// Wine swallows a fault inside some window callbacks, and a test would then pass by luck.
LONG CALLBACK EndOnFault(EXCEPTION_POINTERS* pointers) {
  const EXCEPTION_RECORD& fault = *pointers->ExceptionRecord;
  // Vectored handlers run before frame handlers and also see C++ exceptions that a try block is
  // about to catch, so other codes must be passed on.
  if (fault.ExceptionCode != EXCEPTION_ACCESS_VIOLATION &&
      fault.ExceptionCode != EXCEPTION_ILLEGAL_INSTRUCTION) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  void* frames[40];
  const int count = CaptureStackBackTrace(0, std::size(frames), frames, nullptr);
  std::printf("CRASHED with %08lx at %p\n", fault.ExceptionCode, fault.ExceptionAddress);
  for (void* frame : std::span(frames, count)) {
    MEMORY_BASIC_INFORMATION region{};
    VirtualQuery(frame, &region, sizeof(region));
    char module[MAX_PATH] = "";
    // A loaded module's handle is the base address of its allocation, so the page under a return
    // address leads to the module's file name.
    GetModuleFileNameA(static_cast<HMODULE>(region.AllocationBase), module, MAX_PATH);
    std::printf("  %p %s\n", frame, module);
  }
  // TerminateProcess skips the C runtime's exit, which would otherwise write out the buffered
  // text.
  std::fflush(stdout);
  TerminateProcess(GetCurrentProcess(), 3);
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  AddVectoredExceptionHandler(FALSE, EndOnFault);
  OleInitialize(nullptr);
  InitCommonControls();
  const int result = RUN_ALL_TESTS();
  OleUninitialize();
  return result;
}
