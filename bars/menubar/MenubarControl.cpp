/*
 * Connects the menu bar with the device's variables and the current module. LoadDtmMenu rebuilds
 * the device bar from the model and starts an observer for each enumeration popup; LoadModuleMenu
 * and LoadModuleMenuH then add the module's popups. A choice arrives as WM_COMMAND and is looked
 * up in m_commands, then offered to the extern module; an enumeration entry goes to Write, which
 * waits while a call into the SDK is under way. Changes come back through OnChange, whose handle
 * encodes the observer's index. Initialize must precede LoadDtmMenu, since observers get manager
 * and channel as they start.
 */
#include "bars/menubar/MenubarControl.h"

#include <algorithm>

#include "dispbase/writing/SdkCall.h"
#include "interfaces/Messages.h"
#include "platform/com/Bstr.h"

namespace menubar {
namespace {

constexpr UINT kDialogId = 103;

}  // namespace

CMenubarControl::CMenubarControl() : Extends(__uuidof(MenuBarCtrl), kDialogId) {}

STDMETHODIMP CMenubarControl::Initialize(IUnknown*, IUnknown* punkManager, int iStatus) {
  return GuardAlive([&] {
    m_manager = com::Query<ISDKManager>(punkManager);
    m_channel = iStatus != 0 ? dispbase::kOnlineChannel : dispbase::kOfflineChannel;
  });
}

STDMETHODIMP CMenubarControl::LoadDtmMenu(IUnknown* pIUnkPresentation, long nCmdHandlerWnd,
                                          long* nMenuHeight) {
  return GuardAlive([&] {
    DropModule();
    m_writeDue.reset();  // its command may mean another entry now
    m_commands.Clear();
    DropObservers();
    // Set before the bar is built, since the builder takes its target from the strip.
    m_strip.SetCommandWindow(ui::ToWindow(nCmdHandlerWnd));

    const HRESULT result = BuildDeviceBar(com::Query<IGuiXmlModel>(pIUnkPresentation).Get());
    const std::optional<int> height = nMenuHeight ? m_strip.TakeHeight() : std::nullopt;
    if (height) *nMenuHeight = *height;

    // Observers are switched on only once the finished bar has replaced the old one.
    for (const auto& observer : Observers(m_observers)) observer->SwitchOn();
    // A null nMenuHeight still gets the bar built, but the call reports E_POINTER.
    return nMenuHeight ? result : E_POINTER;
  });
}

HRESULT CMenubarControl::BuildDeviceBar(IGuiXmlModel* model) {
  com::Variant table;
  const HRESULT result = model ? model->GetMenubarItems(table.Put()) : S_FALSE;
  const std::optional<MenuTree> tree = SUCCEEDED(result) ? ReadMenuTree(table) : std::nullopt;
  // Without rows the bar is empty: the commands of the bar before, and those of the initial one, are gone,
  // and an item that does nothing would only mislead.

  ui::Menu bar(CreateMenu());
  auto appendPopup = [&](HMENU parent, ui::Menu popup, const MenubarItemRow& row) {
    const bool isEnum = row.action == kENUM;  // grayed until its variable is known
    if (parent == bar.get()) {
      m_strip.AppendDrawn(parent, std::move(popup), row.label, !isEnum);
    } else {
      AppendPopup(parent, std::move(popup), row.label, !isEnum);
    }
    // Must follow the append: the observer finds its popup as the last item of the parent.
    if (isEnum) AddEnumObserver(parent, row, *model);
  };
  const MenuBuilder builder = {.commands = m_commands,
                               .target = m_strip.CommandWindow(),
                               .modules = model,
                               .appendPopup = appendPopup};
  if (tree) builder.Fill(bar.get(), *tree);
  m_strip.Replace(std::move(bar));
  return result;
}

void CMenubarControl::DropObservers() {
  // Each stays within reach of Disconnect until it has ended: Shutdown may come inside any of its calls.
  const Observers leaving = m_observers;
  for (const auto& observer : leaving) observer->Disconnect();
  // Only the observers copied above are erased, so one added meanwhile by a nested call stays.
  std::erase_if(m_observers, [&](const auto& observer) { return std::ranges::count(leaving, observer) > 0; });
}

void CMenubarControl::AddEnumObserver(HMENU parent, const MenubarItemRow& row, IGuiXmlModel& model) {
  // NextId is taken before the loop below adds the entries, so it is the ID of the first: with 3
  // entries and a first ID of n, the observer owns n to n+2.
  const PopupPlace place = {parent, GetMenuItemCount(parent) - 1, m_commands.NextId()};
  const auto observer = std::make_shared<MenuParameterObserver>(m_strip, place, row, model);
  const size_t index = m_observers.size();
  // In the list before Start, so that a change reported during Start finds the observer by its
  // index.
  m_observers.push_back(observer);
  for (const dispbase::EnumItem& item : observer->AllItems()) {
    m_commands.Add({.action = kENUM, .observer = index, .value = item.value});
  }
  observer->SetWritable(m_writable);
  observer->Start(index, m_manager, m_channel, Unknown());
}

STDMETHODIMP CMenubarControl::LoadModuleMenu(IUnknown* pIUnkPresentation, long nCmdHandlerWnd,
                                             BSTR bstrModuleID) {
  return GuardAlive([&] {
    // The old module's target is released even when no model comes; its popups go only once there
    // is one.
    m_extern.Target().Release();
    const auto model = com::Query<IGuiXmlModel>(pIUnkPresentation);
    if (!model) return S_FALSE;
    DropModule();
    com::Variant table;
    const HRESULT result = com::Check(model->GetModulebarItems(bstrModuleID, table.Put()));
    if (const std::optional<MenuTree> tree = ReadMenuTree(table)) {
      const MenuBuilder builder = {
          .commands = m_commands, .target = ui::ToWindow(nCmdHandlerWnd), .ofModule = true};
      AppendPopup(m_strip.Bar(), builder.MakePopup(*tree), com::Text(bstrModuleID));
      ShowModulePopups();
    }
    return result;
  });
}

STDMETHODIMP CMenubarControl::LoadModuleMenuH(unsigned int menuID, unsigned int AcceleratorID,
                                              LONG_PTR hGlobal, IUnknown* pIResInfoPtr) {
  return GuardAlive([&] {
    DropModule();
    // Set after DropModule, which would clear the target again.
    if (!m_extern.Target().Set(pIResInfoPtr) || !hGlobal) return S_FALSE;
    m_extern.Load(reinterpret_cast<HINSTANCE>(hGlobal), menuID, AcceleratorID);
    ShowModulePopups();
    return S_OK;
  });
}

// The popups stay on the bar until the next DropModule; only the target is let go.
STDMETHODIMP CMenubarControl::RemoveModuleMenu(BSTR) {
  return GuardAlive([&] { m_extern.Target().Release(); });
}

void CMenubarControl::DropModule() {
  m_strip.RemoveModulePopups();
  m_commands.DropModule();
  m_extern.Clear();
}

void CMenubarControl::ShowModulePopups() {
  m_strip.Show();
  // A bar that was empty has no height, so it would never be drawn and measured.
  m_strip.ReportHeight();
}

STDMETHODIMP CMenubarControl::GetControlWindow(long* hWndControl) {
  if (hWndControl) *hWndControl = ui::ToLong(Handle());
  return S_OK;
}

// The observers stay in the list, so the indexes held by command records remain valid. A write
// that still waits is dropped.
STDMETHODIMP CMenubarControl::Disconnect() {
  return GuardAlive([&] {
    m_manager.Reset();
    m_writeDue.reset();
    for (const auto& observer : Observers(m_observers)) {
      observer->EndWrite();
      observer->Disconnect();
    }
  });
}

STDMETHODIMP CMenubarControl::SetDTMWriteHandling(long bWritable) {
  return GuardAlive([&] {
    m_writable = bWritable != 0;
    for (const auto& observer : Observers(m_observers)) observer->SetWritable(m_writable);
  });
}

STDMETHODIMP CMenubarControl::OnChange(long handle, VARIANT value) {
  return GuardAlive([&] {
    // Marks a call as under way, so that Write puts off a choice made inside it.
    const dispbase::SdkCall call(m_strip.CommandWindow());
    // A handle of 2 * kIdsPerObserver + 1 means observer 2 and binding 1. The casts keep a
    // negative handle from giving a negative remainder.
    const size_t index = static_cast<unsigned long>(handle) / MenuParameterObserver::kIdsPerObserver;
    const size_t binding = static_cast<unsigned long>(handle) % MenuParameterObserver::kIdsPerObserver;
    if (index >= m_observers.size() || binding >= kBindingCount) return;
    // The copy keeps the observer alive if the change rebuilds the list.
    const auto observer = m_observers[index];
    observer->OnChange(static_cast<Binding>(binding), value);
  });
}

ui::Result CMenubarControl::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_COMMAND: return OnCommand(message);
    case WM_SIZE: m_strip.OnSize(); return 0;
    case WM_NOTIFY:
      if (m_tooltips.Answer(*reinterpret_cast<NMHDR*>(message.lParam))) return 0;
      break;
    case WM_ENTERIDLE: m_extern.Refresh(); break;
    case WM_TIMER:
      if (message.wParam != dispbase::kPutOffTimer) break;
      // While a call is still under way the timer keeps running and tries again.
      if (!dispbase::SdkCall::AnyUnderWay(m_strip.CommandWindow())) {
        KillTimer(Handle(), dispbase::kPutOffTimer);
        // Emptied before Write, which may have to put the command off anew.
        if (const auto command = std::exchange(m_writeDue, std::nullopt)) Write(*command);
      }
      return 0;
    case WM_MEASUREITEM:
      m_strip.OnMeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(message.lParam));
      return TRUE;
    case WM_DRAWITEM:
      m_extern.Refresh();
      m_strip.OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(message.lParam));
      return TRUE;
    case WM_DESTROY:
      // The observers' callbacks hold this control; a container may forget to disconnect.
      Disconnect();
      m_extern.Clear();
      m_strip.TakeFromWindow();
      break;
  }
  return CompositeControl::OnMessage(message);
}

ui::Result CMenubarControl::OnCommand(const ui::Message& message) {
  m_extern.Refresh();
  if (message.wParam == WM_KX_ACCELERATOR) {
    auto* key = reinterpret_cast<MSG*>(message.lParam);
    return key && m_extern.Translate(Handle(), *key);
  }
  if (const auto record = m_commands.Find(message.wParam)) {
    // Tests whether an observer is set, not its index, so observer 0 counts too.
    record->observer ? Write(message.wParam) : Post(*record);
    return 0;
  }
  // IDs without a record are offered to the extern module; only when it does not take them is the
  // device help passed to the frame.
  if (m_extern.Target().Execute(message.wParam)) return 0;
  if (message.wParam != command::kDeviceHelp || !m_strip.CommandWindow()) return ui::kUnhandled;
  PostMessageW(m_strip.CommandWindow(), WM_COMMAND, message.wParam, message.lParam);
  return 0;
}

// The SDK may let the choice through inside a call of a field or of the frame, in which no other call may
// come: the write waits for its end.
void CMenubarControl::Write(WPARAM command) {
  if (dispbase::SdkCall::AnyUnderWay(m_strip.CommandWindow())) {
    // A later choice replaces one that still waits, so just the last is written.
    m_writeDue = command;
    SetTimer(Handle(), dispbase::kPutOffTimer, dispbase::kPutOffRetryMs, nullptr);
    return;
  }
  const auto record = m_commands.Find(command);
  if (!record || !record->observer) return;
  const auto observer = m_observers.at(*record->observer);
  observer->Write(record->value);
}

}  // namespace menubar
