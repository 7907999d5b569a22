// A control in an "AtlAxWin" window, and its interface. The interface outlasts the window, so the control can
// still be disconnected after the container has destroyed all our windows.
#pragma once

#include "platform/ax/HostWindow.h"

namespace frame {

template <class Interface>
class HostedControl {
 public:
  // Get() stays null when the class is not registered or lacks the interface.
  void Create(HWND parent, const std::wstring& progId, const RECT& rect,
              DWORD style = WS_CHILD | WS_VISIBLE) {
    m_window.Create(parent, progId, rect, style);
    m_control = m_window.Control<Interface>();
  }
  void Destroy() {
    m_window.Destroy();
    m_control.Reset();
  }

  com::Ptr<Interface> Get() const { return m_control; }
  HWND Handle() const { return m_window.Handle(); }
  HWND ControlWindow() const { return m_window.ControlWindow(); }

 private:
  ax::HostWindow m_window;
  com::Ptr<Interface> m_control;
};

}  // namespace frame
