// A pane that one control fills. Without the control the pane stays empty, and calls to it are skipped.
#pragma once

#include "frame/panes/HostedControl.h"
#include "platform/ui/Dialog.h"

namespace frame {

// How the controls are told where the frame's bitmaps and tooltip texts are.
inline LONG_PTR ResourceInstance() { return reinterpret_cast<LONG_PTR>(com::ThisModule()); }

template <class Interface>
class PaneHost : public ui::Dialog {
 public:
  com::Ptr<Interface> Control() const { return m_control.Get(); }
  void Close() {
    m_control.Destroy();
    Destroy();
  }

 protected:
  PaneHost(UINT dialogId, const wchar_t* progId) : Dialog(dialogId), m_progId(progId) {}

  // Replaces the present one, if any.
  void CreateControl() { m_control.Create(Handle(), m_progId, ui::ClientRect(Handle())); }
  void OnInitDialog() override { CreateControl(); }

  ui::Result OnMessage(const ui::Message& message) override {
    if (message.id != WM_SIZE) return ui::kUnhandled;
    ui::Move(m_control.Handle(), ui::ClientRect(Handle()));
    return 0;
  }

 private:
  const wchar_t* m_progId;
  HostedControl<Interface> m_control;
};

}  // namespace frame
