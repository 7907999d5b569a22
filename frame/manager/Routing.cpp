// The messages and commands that the controls send to the frame's window.
#include <algorithm>

#include "dispbase/writing/FunctionGate.h"
#include "frame/manager/GuiPanelManager.h"
#include "interfaces/Messages.h"
#include "interfaces/ModelRows.h"
#include "platform/com/Bstr.h"
#include "platform/com/Table.h"

namespace frame {
namespace {

// A copy: the text belongs to the sender, which the command may rebuild.
std::wstring CommandText(LPARAM argument) {
  return ui::TextOrResource(reinterpret_cast<const wchar_t*>(argument));
}

bool IsChecked(LPARAM buttonState) { return (buttonState & TBSTATE_CHECKED) != 0; }

// A function that a button of the device's toolbar starts only online. The model knows no button for it in
// extern-module mode, where the frame has no toolbar of the device.
bool IsOnlineFunction(IGuiXmlModel* model, const std::wstring& function) {
  com::Variant table;
  if (!model || FAILED(model->GetToolbarItems(table.Put()))) return false;
  const auto rows = com::ReadTable<ToolbarItemRow>(table).value_or(std::vector<ToolbarItemRow>());
  return std::ranges::any_of(rows, [&](const ToolbarItemRow& row) {
    return row.action == kFUNCTIONONLINE && row.parameter == function;
  });
}

}  // namespace

ui::Result CGuiPanelManager::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_SIZE: m_calls.RunNow([&] { m_panes.LayOut(); }); return 0;
    case WM_NCDESTROY: OnWindowGone(); return ui::kUnhandled;
    case kSdkCallsEnded:
    case WM_TIMER:
      if (message.id == WM_TIMER && message.wParam != dispbase::kPutOffTimer) return ui::kUnhandled;
      m_calls.Resume();
      RunFunctionsDue();
      return 0;
    case kInputsEnded: ResumeLeaving(); return 0;
    case WM_COMMAND: return OnCommand(message.wParam, message.lParam);
    case WM_MOUSEWHEEL:
    case WM_KX_FORWARD_MOUSEWHEEL: m_panes.displays.MouseWheel(message.wParam, message.lParam); return 0;
    case WM_SELCHANGED:
    case WM_ITEMEXPANDED:
    case WM_ITEMCOLLAPSED:
    case WM_ITEMGOTMENU:
    case WM_DISPLAYVALIDITYSET:
    case WM_DISPLAYVALIDITYRESET:
      return OnTreeMessage(message.id,
                           {static_cast<long>(message.wParam), static_cast<long>(message.lParam)});
    default: return ui::kUnhandled;
  }
}

ui::Result CGuiPanelManager::OnTreeMessage(UINT id, ItemKey key) {
  TreeItemRecord* record = m_presentation.FindItemRecord(key);
  if (!record) return E_FAIL;
  switch (id) {
    case WM_SELCHANGED:
      if (!m_changingLanguage) OnSelection(key);
      break;
    case WM_ITEMEXPANDED: m_calls.RunNow([&] { m_bindings.Bind(key); }); break;
    case WM_ITEMCOLLAPSED:
      m_presenter.ForgetSelection();
      m_calls.RunNow([&] { m_bindings.Release(key); });
      break;
    case WM_ITEMGOTMENU: m_calls.RunNow([&] { m_bindings.ResolvePlaceholders(key); }); break;
    default: record->displayValid = id == WM_DISPLAYVALIDITYSET;
  }
  return S_OK;
}

// Building one display can make the tree select another. That one waits, and gives way to any later one.
void CGuiPanelManager::OnSelection(ItemKey key) {
  m_selectionToShow = key;
  auto show = [this] {
    WhenLeavable([this] {
      if (const auto latest = std::exchange(m_selectionToShow, std::nullopt)) m_presenter.Select(*latest);
    });
  };
  m_presenter.IsBusy() || SdkCallsUnderWay() ? WhenOutside(show) : AtOnce(show);
}

// Not in the queue: a function may run a dialog of its own for as long as it likes. Like a write, one that
// the SDK lets through inside another call waits until that has returned.
void CGuiPanelManager::RunFunctionsDue() {
  while (!m_functionsDue.empty() && !SdkCallsUnderWay() && !m_calls.IsWaiting()) {
    const std::wstring function = std::move(m_functionsDue.front());
    m_functionsDue.pop_front();
    if (const auto manager = m_session.manager; manager && !IsShutDown() && MayRunFunction(function)) {
      const dispbase::SdkCall call(m_session.commandWindow);
      manager->CallFunction(com::Bstr(function), nullptr);
    }
  }
  RetryWhileWaiting();
}

// As its button would let it now: what took that away may have come while the function waited.
bool CGuiPanelManager::MayRunFunction(const std::wstring& function) const {
  const dispbase::FunctionGate gate = {.writable = m_session.writable,
                                       .connected = m_session.status == kConnected,
                                       .disabledIds = m_session.disabledFunctions};
  const bool online = IsOnlineFunction(m_session.model.Get(), function);
  return dispbase::IsFunctionEnabled(gate, online ? kFUNCTIONONLINE : kFUNCTION, function);
}

ui::Result CGuiPanelManager::OnCommand(WPARAM id, LPARAM argument) {
  switch (id) {
    case WM_DISPLAYMODULE:
      if (m_started) {
        WhenOutside([this, moduleId = CommandText(argument)] {
          WhenLeavable([=, this] { m_presenter.OpenModule(moduleId); });
        });
      }
      return 0;
    case WM_CALLFUNCTION:
      if (const std::wstring function = CommandText(argument); !function.empty() && !IsShutDown()) {
        m_functionsDue.push_back(function);
        RunFunctionsDue();
      }
      return 0;
    case WM_LANGUAGECHANGED:
    case WM_SETLANGUAGE: ChangeLanguage(CommandText(argument)); return 0;
    case WM_MENUHEIGHTCHANGED:
      // Only the bar's load says that it has no items; a notice of 0 changes nothing.
      if (argument > 0) WhenIdle([=, this] { m_panes.SetMenuHeight(static_cast<int>(argument)); });
      return 0;
    case command::kToggleTree:
    case command::kHideTree: WhenIdle([=, this] { m_panes.ShowTree(IsChecked(argument)); }); return 0;
    case command::kToggleHeader: WhenIdle([=, this] { m_panes.ShowHeader(IsChecked(argument)); }); return 0;
    case command::kTogglePictures:
      WhenIdle([=, this] { m_panes.ShowPictures(IsChecked(argument)); });
      return 0;
    case command::kGoStart:
    case command::kGoBack:
    case command::kGoForward:
    case command::kGoLast:
    case command::kGoHome: WhenIdle([=, this] { m_presenter.Navigate(static_cast<UINT>(id)); }); return 0;
    case command::kDeviceHelp: m_help.Open(kHELPDTM); return 0;
    case command::kUiHelp: m_help.Open(kHELPUI); return 0;
    case command::kAbout:
    case command::kPrint: return 0;
    default: return ui::kUnhandled;
  }
}

}  // namespace frame
