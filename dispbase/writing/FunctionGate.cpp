#include "dispbase/writing/FunctionGate.h"

#include "platform/text/Strings.h"

namespace dispbase {

bool IsFunctionEnabled(const FunctionGate& gate, ActionType action, const std::wstring& functionId) {
  const bool listed = !functionId.empty() && text::Contains(gate.disabledIds, L"(" + functionId + L")");
  return gate.writable && (gate.connected || action == kFUNCTION) && !listed;
}

}  // namespace dispbase
