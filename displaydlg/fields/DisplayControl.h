// One field of a display. It outlives its control, which is destroyed while the field is hidden and created
// anew when the field returns or its access changes.
//
// The setters only note what was reported and never call out; Refresh makes the control follow.
#pragma once

#include "dispbase/observer/CallbackObserver.h"
#include "displaydlg/DisplayContext.h"
#include "displaydlg/rules/FieldLayout.h"
#include "displaydlg/rules/FieldTypes.h"
#include "interfaces/ModelRows.h"
#include "platform/ax/HostWindow.h"

namespace displaydlg {

class CDisplayControl {
 public:
  CDisplayControl(const DisplayContext& context, DisplayItemRow row, FieldTypes types, std::wstring progId);
  CDisplayControl(const CDisplayControl&) = delete;
  ~CDisplayControl();

  const std::wstring& Id() const { return m_row.id; }
  bool IsEmptyElement() const { return m_row.parType == PAR_EMPTYELEMENT; }
  bool IsModule() const { return m_row.parType == PAR_MODULE; }
  HWND Host() const { return m_host.Handle(); }
  // The control has an item of the SDK begun.
  bool HasItemBegun() const;

  // The first creation of the control. A field that fails is of no use.
  HRESULT Create();
  void SwitchObservers();
  // Ends its registrations and those of its control, which stay until they are released; the control is not
  // called again.
  void Disconnect();

  void SetValid(bool valid) { m_valid = valid; }
  // Headlines, pictures and modules are no items of the device's menu, and stay.
  void SetShownByMenu(bool shown);
  void SetHandlingValue(unsigned long bits) { ChangeAccess(m_handlingValue, bits); }
  void SetReadOnlyByMenu(bool readOnly) { ChangeAccess(m_readOnlyByMenu, readOnly); }
  void SetWritable(bool writable) { ChangeAccess(m_writable, writable); }
  // Tells the present control, which keeps its looks but takes no input any more.
  void ForbidWriting() const;

  // Whether the field takes part in the display, as of the last Refresh.
  bool Present() const { return m_present; }
  bool NeedsRefresh() const { return m_present != Wanted() || (m_present && m_accessChanged); }
  // Destroys the control. True when RecreateField is to follow.
  bool TakeDown();
  // `previous` is the window that the new one follows in the tab order, or HWND_TOP.
  void RecreateField(HWND previous);

  // Calls a method of the control; E_FAIL without one.
  template <class Method, class... Arguments>
  HRESULT Call(Method method, Arguments&&... arguments) const {
    if (!m_control || m_disconnected) return E_FAIL;
    return com::Guard([&] { return (m_control.Get()->*method)(std::forward<Arguments>(arguments)...); });
  }

  HRESULT Measure(LayoutField& need);
  void SetLayout(const FieldSize& widths) const;
  void SetModuleSize(SIZE size) const;
  void SetRect(const RECT& rect) { m_rect = rect; }
  void MoveHost();

 private:
  bool Wanted() const { return m_valid && m_shownByMenu; }
  template <class T>
  void ChangeAccess(T& member, T value) {
    if (std::exchange(member, value) != value) m_accessChanged = true;
  }

  // These throw.
  void CreateControl();
  void SendTypeAndAccess();
  void SendFont() const;
  void SendModuleState() const;
  void Connect();
  void Observe();

  void DestroyControl();

  const DisplayContext& m_context;
  const DisplayItemRow m_row;
  const std::wstring m_progId;
  FieldTypes m_types;
  long m_kind;  // the ParType, as the control tells it

  bool m_valid = true;
  bool m_shownByMenu = true;
  unsigned long m_handlingValue = HANDLING_READ | HANDLING_WRITE;
  bool m_readOnlyByMenu = false;
  bool m_writable;
  bool m_accessChanged = false;  // since the control was told
  bool m_present = true;

  RECT m_rect{};
  RECT m_hostRect{};  // where the window is now
  ax::HostWindow m_host;
  com::Ptr<IBaseDisplayCtrl> m_control;
  com::Ptr<IBaseDisplayCtrl> m_leaving;  // while DestroyControl disconnects it
  bool m_disconnected = false;           // by Disconnect, which leaves nothing to call
  bool m_disconnecting = false;          // its Disconnect is under way
  dispbase::CallbackObserver m_validity{dispbase::ObserverKind::Validity};
  dispbase::CallbackObserver m_handling{dispbase::ObserverKind::Handling};
};

}  // namespace displaydlg
