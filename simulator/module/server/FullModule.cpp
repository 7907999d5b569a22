/*
 * Adds to the plain module the menu commands, a size that the host can ask for, and a clickable
 * link. Commands change the running and grid flags that the base class reads when it samples and
 * draws, then ask for a repaint. The layout and navigation callbacks are held from their Set call
 * until the matching Release or DetachCallbacks; while one is absent, the call that needs it
 * answers S_FALSE.
 */
#include "simulator/module/server/FullModule.h"

#include <windowsx.h>

#include "platform/com/Bstr.h"
#include "platform/text/Strings.h"
#include "simulator/module/Commands.h"
#include "simulator/module/server/Card.h"
#include "simulator/module/server/Texts.h"

namespace sim {

using com::Variant;

STDMETHODIMP FullModule::Resize(long label, long value, long unit, long height) {
  // Stored before the callback hears of it, so a GetDimension made from inside OnLayoutChanged
  // already gets the new numbers. The lambda holds its own copy of the pointer, since m_layout may
  // be reset during the call.
  m_dimension = {label, value, unit, height};
  return GuardAlive([layout = m_layout] { return layout ? layout->OnLayoutChanged() : S_FALSE; });
}

STDMETHODIMP FullModule::Navigate(BSTR path) {
  return GuardAlive(
      [&, navigation = m_navigation] { return navigation ? navigation->Navigate(path) : S_FALSE; });
}

STDMETHODIMP FullModule::DetachCallbacks() {
  return GuardAlive([&] {
    // The member is emptied before Detach runs, so a call that comes back from it finds no
    // callback.
    if (const auto layout = std::move(m_layout)) layout->Detach();
    if (const auto navigation = std::move(m_navigation)) navigation->Detach();
  });
}

STDMETHODIMP FullModule::Initialize(BSTR moduleId, long functionId, BSTR initString, IUnknown* manager) {
  return GuardAlive([&] {
    // The base class stores the init string that Setting reads, so it has to go first.
    com::Check(PlainModule::Initialize(moduleId, functionId, initString, manager));
    // Without a Width the old size stays, even if a Height is given. Width 300 and Height 200
    // become {0, 300, 0, 200}: no label part, all of the width in the value.
    if (Setting(L"Width").empty()) return;
    m_dimension = {0, text::LeadingInt(Setting(L"Width")), 0, text::LeadingInt(Setting(L"Height"))};
  });
}

STDMETHODIMP FullModule::GetMenuID(unsigned int* id) {
  return com::Guard([&] { com::Put(id, IDR_MODULE); });
}

STDMETHODIMP FullModule::GetResourceLibrary(BSTR language, BSTR* path) {
  return com::Guard([&] {
    Told(L"GetResourceLibrary", {Variant(language)});
    com::Put(path, Setting(L"Resources") == L"None" ? L"" : ResourceLibraryPath(com::Text(language)));
  });
}

// Nothing is to reach a module after its Shutdown; the polls are told only then.
STDMETHODIMP FullModule::Execute(long commandId) {
  Told(IsShutDown() ? L"Execute after Shutdown" : L"Execute", {Variant(commandId)});
  switch (commandId) {
    case ID_MODULE_START: m_running = true; break;
    // Stop only freezes the picture. OnChange goes on storing values, so after Start the next
    // sample shows the latest.
    case ID_MODULE_STOP: m_running = false; break;
    case ID_MODULE_GRID: m_grid = !m_grid; break;
    default: return E_INVALIDARG;
  }
  Repaint();
  return S_OK;
}

STDMETHODIMP FullModule::QueryCommandState(long commandId, VARIANT_BOOL* checked, VARIANT_BOOL* enabled) {
  if (IsShutDown()) Told(L"QueryCommandState after Shutdown", {Variant(commandId)});
  // One output is written for each command: enabled for Start and Stop, checked for Grid. The
  // other keeps what the caller put there.
  return com::Guard([&] {
    switch (commandId) {
      case ID_MODULE_START: com::Put(enabled, m_running ? VARIANT_FALSE : VARIANT_TRUE); return S_OK;
      case ID_MODULE_STOP: com::Put(enabled, m_running ? VARIANT_TRUE : VARIANT_FALSE); return S_OK;
      case ID_MODULE_GRID: com::Put(checked, m_grid ? VARIANT_TRUE : VARIANT_FALSE); return S_OK;
      default: return E_INVALIDARG;
    }
  });
}

STDMETHODIMP FullModule::SetLayoutCB(ISTDGUIModuleLayoutCB* callback) {
  m_layout = callback;
  return Told(L"SetLayoutCB");
}

STDMETHODIMP FullModule::ReleaseLayoutCB() {
  m_layout.Reset();
  return Told(L"ReleaseLayoutCB");
}

STDMETHODIMP FullModule::GetDimension(long* label, long* value, long* unit, long* height) {
  return com::Guard([&] {
    com::Put(label, m_dimension.label);
    com::Put(value, m_dimension.value);
    com::Put(unit, m_dimension.unit);
    com::Put(height, m_dimension.height);
  });
}

STDMETHODIMP FullModule::SetLayout(long label, long value, long unit) {
  return Told(L"SetLayout", {Variant(label), Variant(value), Variant(unit)});
}

STDMETHODIMP FullModule::SetNavigateCB(ISTDGUIModuleNavigateCB* callback) {
  m_navigation = callback;
  return Told(L"SetNavigateCB");
}

STDMETHODIMP FullModule::ReleaseNavigateCB() {
  m_navigation.Reset();
  return Told(L"ReleaseNavigateCB");
}

std::wstring FullModule::LinkText() const {
  return m_navigation && !Setting(L"Link").empty() ? Text(IDS_LINK) : L"";
}

bool FullModule::IsOnLink(POINT point) const {
  // Measures the same text that the title line draws, so the place to click follows the link.
  const RECT link = LinkRect(ui::ClientRect(Handle()), LinkText());
  return PtInRect(&link, point);
}

ui::Result FullModule::OnMessage(const ui::Message& message) {
  const POINT point{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
  if (message.id == WM_MOUSEMOVE && IsOnLink(point)) SetCursor(LoadCursorW(nullptr, IDC_HAND));
  if (message.id == WM_LBUTTONUP && IsOnLink(point)) return Navigate(com::Bstr(Setting(L"Link")));
  return PlainModule::OnMessage(message);
}

}  // namespace sim
