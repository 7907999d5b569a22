#include "simulator/host/Switches.h"

#include <windowsx.h>

#include "simulator/host/Resources.h"

namespace sim {

Switches::Switches(Sdk& sdk, std::function<void(bool)> onConnection)
    : Dialog(IDD_SWITCHES), m_sdk(sdk), m_onConnection(std::move(onConnection)) {}

void Switches::OnInitDialog() {
  CheckDlgButton(Handle(), IDC_CONNECTED, BST_CHECKED);
  // The index of each is its level.
  for (const wchar_t* level : {L"Observer", L"Operator", L"Maintenance", L"Planning engineer"}) {
    ComboBox_AddString(Item(IDC_USER_LEVEL), level);
  }
  ComboBox_SetCurSel(Item(IDC_USER_LEVEL), com::ToLong(*m_sdk.facts.Get({kUserLevel})).value_or(0));
  CheckDlgButton(Handle(), IDC_LOCKED, com::ToBool(*m_sdk.facts.Get({kLockState})).value_or(false));
}

ui::Result Switches::OnMessage(const ui::Message& message) {
  if (message.id != WM_COMMAND) return ui::kUnhandled;
  const auto checked = [&](int id) { return IsDlgButtonChecked(Handle(), id) == BST_CHECKED; };
  switch (message.wParam) {
    case MAKEWPARAM(IDC_CONNECTED, BN_CLICKED): m_onConnection(checked(IDC_CONNECTED)); break;
    case MAKEWPARAM(IDC_LOCKED, BN_CLICKED): m_sdk.Set(kLockState, checked(IDC_LOCKED) ? 1 : 0); break;
    case MAKEWPARAM(IDC_USER_LEVEL, CBN_SELCHANGE):
      m_sdk.Set(kUserLevel, ComboBox_GetCurSel(Item(IDC_USER_LEVEL)));
      break;
  }
  return 0;
}

}  // namespace sim
