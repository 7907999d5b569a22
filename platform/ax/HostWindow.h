// An "AtlAxWin" window: it creates the control that its text names, and keeps it as large as itself.
// The control is closed and released when the window goes, with this object or with its parent.
#pragma once

#include <string>

#include "platform/com/Ptr.h"
#include "platform/ui/WindowFunctions.h"

namespace ax {

class ControlSite;

class HostWindow {
 public:
  HostWindow();
  HostWindow(HostWindow&&) noexcept;
  HostWindow& operator=(HostWindow&&) noexcept;
  ~HostWindow();

  // `name` is a ProgID or a class ID in braces, never a URL. A name that gives no control leaves the window
  // empty; false only when there is no window. Replaces the present window, if any. A factory of that class,
  // when given, makes the control: who makes many of one class spares the registry that way.
  bool Create(HWND parent, const std::wstring& name, const RECT& rect = {},
              DWORD style = WS_CHILD | WS_VISIBLE, IClassFactory* factory = nullptr);
  void Destroy();

  HWND Handle() const;
  // The control's own window, inside Handle().
  HWND ControlWindow() const;
  // Null for an empty window and for a control without the interface.
  template <class Interface>
  com::Ptr<Interface> Control() const {
    return com::Query<Interface>(HostedObject());
  }

  // For a message loop: offers the message to the control; true when it was consumed.
  bool PreTranslateMessage(MSG& message) const;

 private:
  com::Ptr<IUnknown> HostedObject() const;

  com::Ptr<ControlSite> m_site;
};

}  // namespace ax
