/*
 * Passes commands and state questions to the module last given to Set. Both calls hold their own
 * reference, so the module outlives a Set or Release made while it runs.
 */
#include "bars/common/CommandTarget.h"

namespace bars {

bool CommandTarget::Set(IUnknown* object) {
  m_module = com::Query<ISDKGuiCommand>(object);
  return static_cast<bool>(m_module);
}

bool CommandTarget::Execute(WPARAM wParam) const {
  const auto module = m_module;
  // The high word tells where the command came from and is dropped.
  if (module) module->Execute(LOWORD(wParam));
  return static_cast<bool>(module);
}

void CommandTarget::QueryStates(std::vector<UINT> commands,
                                const std::function<void(UINT, CommandState)>& apply) const {
  const auto module = m_module;
  if (!module) return;
  for (const UINT command : commands) {
    // A module that succeeds without writing these leaves its command unchecked and enabled.
    VARIANT_BOOL checked = VARIANT_FALSE;
    VARIANT_BOOL enabled = VARIANT_TRUE;
    const HRESULT answer = module->QueryCommandState(static_cast<long>(command), &checked, &enabled);
    // The question may have brought another module onto the bar.
    if (m_module != module) return;
    if (SUCCEEDED(answer)) apply(command, {checked != VARIANT_FALSE, enabled != VARIANT_FALSE});
  }
}

}  // namespace bars
