/*
 * Owns a ControlSite and passes calls on to it, so that users need not deal with the OLE side.
 * Create makes the window first and embeds the control second; without a site, Handle and
 * HostedObject give null.
 */
#include "platform/ax/HostWindow.h"

#include "platform/ax/ControlSite.h"
#include "platform/ui/WindowClass.h"

namespace ax {

HostWindow::HostWindow() = default;

HostWindow::HostWindow(HostWindow&&) noexcept = default;

HostWindow& HostWindow::operator=(HostWindow&& other) noexcept {
  // The old window goes with `previous` at the end of the scope; assigning an object to itself
  // leaves its site in place.
  HostWindow previous(std::move(other));
  std::swap(m_site, previous.m_site);
  return *this;
}

HostWindow::~HostWindow() { Destroy(); }

bool HostWindow::Create(HWND parent, const std::wstring& name, const RECT& rect, DWORD style,
                        IClassFactory* factory) {
  static const ui::WindowClass kClass(L"AtlAxWin", COLOR_BTNFACE, CS_DBLCLKS);
  Destroy();
  const auto site = com::Make<ControlSite>();
  if (!site->Create({.className = kClass.Name(),
                     .parent = parent,
                     .style = style,
                     .exStyle = WS_EX_CONTROLPARENT,
                     .rect = rect,
                     .text = name.c_str()})) {
    return false;
  }
  // Set before Embed, so that Handle already answers while the control starts up.
  m_site = site;
  site->Embed(name, factory);
  return true;
}

void HostWindow::Destroy() {
  // The member is emptied first, and the local pointer keeps the site alive while its window is
  // destroyed.
  if (const auto site = std::move(m_site)) site->Destroy();
}

HWND HostWindow::Handle() const { return m_site ? m_site->Handle() : nullptr; }

HWND HostWindow::ControlWindow() const { return ::GetWindow(Handle(), GW_CHILD); }

com::Ptr<IUnknown> HostWindow::HostedObject() const { return m_site ? m_site->Control() : nullptr; }

bool HostWindow::PreTranslateMessage(MSG& message) const {
  if (!ui::Contains(Handle(), message.hwnd)) return false;
  const auto control = Control<IOleInPlaceActiveObject>();
  return control && control->TranslateAccelerator(&message) == S_OK;
}

}  // namespace ax
