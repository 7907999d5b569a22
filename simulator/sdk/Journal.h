// What the SDK was asked, and what was asked against its rules.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "simulator/sdk/Fact.h"

namespace sim {

struct Call {
  std::string operation;  // as the interface names it
  std::wstring item;      // the ID of the variable, method, menu, function or module
  int channel = kBothChannels;
  Fact fact = {};      // of the observer operations
  std::wstring menu;   // of the item operations
  com::Variant value;  // of ProcessItem

  // "EnterMenu Setup", "BeginItem Setup/Damping", "ProcessItem Setup/Damping R8 1.5", "Advise Level:15".
  std::string Text() const;
};

class Journal {
 public:
  // Runs at the start of every operation; a failure code becomes its answer. It may call back into the SDK.
  // BeginItem, EnterMenu and the operations that end something still count, since callers go on regardless.
  std::function<HRESULT(const Call&)> onCall;
  // Off for long runs, in which the record would be the only thing that grows.
  bool recording = true;
  // Once the SDK has shut the product down, each call is a fault.
  bool shutDown = false;

  const std::vector<Call>& Calls() const { return m_calls; }
  // The texts of the calls whose operation contains one of `operations`, or of all. Empties the record.
  std::vector<std::string> TakeCalls(const std::vector<std::string>& operations = {});
  std::vector<std::string> TakeViolations() { return std::exchange(m_violations, {}); }

  // Records the call and gives the hook's verdict.
  HRESULT Note(const Call& call);
  // Records a violation and gives the code with which to refuse the call.
  HRESULT Refuse(const Call& call, const std::string& reason);

 private:
  std::vector<Call> m_calls;
  std::vector<std::string> m_violations;
};

}  // namespace sim
