// An ActiveX control whose window is a dialog from the module's resources.
//
//   class CToolbarControl : public com::Extends<ax::CompositeControl, IToolbarControl> {
//    public:
//     CToolbarControl() : Extends(__uuidof(ToolbarControl), kDialogId) {}
//
// The window exists from in-place activation to deactivation, or to Close when the control keeps it, and the
// control lives through each of its messages. An override of OnMessage passes what it leaves unhandled to
// CompositeControl::OnMessage.
#pragma once

#include "platform/ax/EmbeddedObject.h"
#include "platform/ui/Dialog.h"

namespace ax {

class CompositeControl
    : public com::Extends<EmbeddedObject, IOleControl, IOleInPlaceObject, IOleInPlaceActiveObject>,
      public ui::Dialog {
 public:
  // IOleObject
  STDMETHODIMP DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, LPCRECT) override;
  STDMETHODIMP Close(DWORD saveOption) override;

  // IOleControl
  STDMETHODIMP GetControlInfo(CONTROLINFO*) override { return E_NOTIMPL; }
  STDMETHODIMP OnMnemonic(MSG*) override { return E_NOTIMPL; }
  STDMETHODIMP OnAmbientPropertyChange(DISPID) override { return S_OK; }
  STDMETHODIMP FreezeEvents(BOOL) override { return S_OK; }

  // IOleInPlaceObject
  STDMETHODIMP GetWindow(HWND* window) override;
  STDMETHODIMP InPlaceDeactivate() override;
  STDMETHODIMP UIDeactivate() override;
  STDMETHODIMP SetObjectRects(LPCRECT position, LPCRECT clip) override;
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP ReactivateAndUndo() override { return INPLACE_E_NOTUNDOABLE; }

  // IOleInPlaceActiveObject
  STDMETHODIMP TranslateAccelerator(MSG* message) override;
  STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
  STDMETHODIMP OnDocWindowActivate(BOOL active) override { return active ? S_OK : UIDeactivate(); }
  STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

 protected:
  CompositeControl(REFCLSID clsid, UINT dialogId);

  // Tells the container about the focus. It handles no message, so the dialog's default always follows.
  ui::Result OnMessage(const ui::Message& message) override;
  // Destroys the window. An override does its own work first.
  void OnFinalRelease() override;
  // Sees each message before the container's loop dispatches it; true when it was consumed.
  // By default the keys work as in a dialog, and Tab leaves the control after its last item.
  virtual bool PreTranslateAccelerator(MSG& message);

  // Whether the window outlives an in-place deactivation, out of sight, so that the next activation shows it
  // again as it was. Close and the final release still destroy it.
  virtual bool KeepsWindowWhenDeactivated() const { return false; }

  SIZE NaturalSize() const override { return TemplateSize(); }
  // The container's window; null while the control is not active.
  HWND SiteWindow() const;

 private:
  struct Context;
  static Context ContextOf(IOleInPlaceSite& site);

  void ActivateInPlace();
  void Deactivate(bool keepWindow);
  // Hides the window in one of the control's own, where no container's end can destroy it, and where nothing
  // of it can take the focus.
  void Park();
  // Makes this the control to which the container gives its keys; the focus stays where it is.
  void ActivateUi();
  void AnnounceActiveObject(IOleInPlaceSite& site, IOleInPlaceActiveObject* object);
  void ReportFocus(bool hasFocus);

  com::Ptr<IOleInPlaceSite> m_inPlaceSite;  // held while in-place active
  ui::Window m_parking;
  bool m_uiActive = false;
  bool m_clipped = false;
};

}  // namespace ax
