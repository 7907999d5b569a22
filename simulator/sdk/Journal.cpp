/*
 * Keeps the calls and the violations in two separate lists, and renders a call as the line of text
 * used for both. Note passes the call to the hook for its answer, whereas Refuse has a fixed one.
 */
#include "simulator/sdk/Journal.h"

#include <algorithm>

#include "platform/text/Encoding.h"

namespace sim {

std::string Call::Text() const {
  std::string line = operation;
  if (!item.empty()) line += " " + text::ToUtf8(menu.empty() ? item : menu + L"/" + item);
  // Fact{} is 0, which no listed kind uses, so it marks a call without a fact.
  if (fact != Fact{}) line += ":" + std::to_string(static_cast<long>(fact));
  if (operation == "ProcessItem") line += " " + Describe(value);
  return line;
}

std::vector<std::string> Journal::TakeCalls(const std::vector<std::string>& operations) {
  std::vector<std::string> lines;
  for (const Call& call : std::exchange(m_calls, {})) {
    // Matches part of the name, with case: "Item" finds BeginItem and EndItem, but "Advise" does
    // not find "Unadvise".
    const auto matches = [&](const std::string& part) { return call.operation.find(part) != part.npos; };
    if (operations.empty() || std::ranges::any_of(operations, matches)) lines.push_back(call.Text());
  }
  return lines;
}

HRESULT Journal::Note(const Call& call) {
  if (recording) m_calls.push_back(call);
  // The violation does not decide the answer, which still comes from the hook.
  if (shutDown) Refuse(call, "after Shutdown");
  // A copy, since the hook may replace itself.
  const auto hook = onCall;
  return hook ? hook(call) : S_OK;
}

HRESULT Journal::Refuse(const Call& call, const std::string& reason) {
  m_violations.push_back(call.Text() + ": " + reason);
  return E_UNEXPECTED;
}

}  // namespace sim
