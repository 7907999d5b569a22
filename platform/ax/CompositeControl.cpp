#include "platform/ax/CompositeControl.h"

namespace ax {
namespace {

bool IsKeyDown(int key) { return GetKeyState(key) < 0; }

DWORD KeyModifiers() {
  return (IsKeyDown(VK_SHIFT) ? 1 : 0) | (IsKeyDown(VK_CONTROL) ? 2 : 0) | (IsKeyDown(VK_MENU) ? 4 : 0);
}

// Whether Tab, in the direction it has now, would wrap around inside the dialog.
bool TabLeaves(HWND dialog) {
  const HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
  if (!first) return true;
  const HWND edge = IsKeyDown(VK_SHIFT) ? first : GetNextDlgTabItem(dialog, first, TRUE);
  return ui::Contains(edge, GetFocus());
}

}  // namespace

struct CompositeControl::Context {
  com::Ptr<IOleInPlaceFrame> frame;
  com::Ptr<IOleInPlaceUIWindow> document;
  RECT position{};
  RECT clip{};
};

CompositeControl::Context CompositeControl::ContextOf(IOleInPlaceSite& site) {
  Context context;
  OLEINPLACEFRAMEINFO frameInfo{};
  frameInfo.cb = sizeof(frameInfo);
  site.GetWindowContext(context.frame.Put(), context.document.Put(), &context.position, &context.clip,
                        &frameInfo);
  return context;
}

CompositeControl::CompositeControl(REFCLSID clsid, UINT dialogId) : Extends(clsid), Dialog(dialogId) {
  KeepAliveDuringMessages(*this);
}

void CompositeControl::OnFinalRelease() {
  Destroy();
  m_parking.Destroy();
}

HWND CompositeControl::SiteWindow() const {
  HWND window = nullptr;
  if (m_inPlaceSite) m_inPlaceSite->GetWindow(&window);
  return window;
}

STDMETHODIMP CompositeControl::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, LPCRECT) {
  return GuardAlive([&] {
    switch (verb) {
      case OLEIVERB_HIDE:
        UIDeactivate();
        ui::Show(Handle(), false);
        return S_OK;
      case OLEIVERB_SHOW:
      case OLEIVERB_INPLACEACTIVATE: ActivateInPlace(); return S_OK;
      case OLEIVERB_PRIMARY:
      case OLEIVERB_UIACTIVATE:
        ActivateInPlace();
        ActivateUi();
        if (Handle() && !ui::Contains(Handle(), GetFocus())) SetFocus(Handle());
        return S_OK;
      default: return verb > 0 ? OLEOBJ_S_INVALIDVERB : E_NOTIMPL;
    }
  });
}

void CompositeControl::ActivateInPlace() {
  if (!m_inPlaceSite) {
    const auto site = com::Query<IOleInPlaceSite>(ClientSite());
    if (!site || site->CanInPlaceActivate() != S_OK) throw com::Error(E_FAIL);
    com::Check(site->OnInPlaceActivate());
    m_inPlaceSite = site;
  }
  const bool created = !Handle();
  if (created && !Dialog::Create(SiteWindow())) {
    InPlaceDeactivate();
    throw com::Error(E_FAIL);
  }
  if (const HWND site = SiteWindow(); !created && site && GetParent(Handle()) != site)
    SetParent(Handle(), site);
  if (const auto site = m_inPlaceSite) {
    const Context context = ContextOf(*site);
    // A site without room yet gives the window its place when it gets some, and until then the window is
    // not seen at any size: a display lays out all its fields in one go after it has made them.
    if (!created || !IsRectEmpty(&context.position)) SetObjectRects(&context.position, &context.clip);
  }
  ui::Show(Handle(), true);
  if (const auto site = ClientSite()) site->ShowObject();
}

void CompositeControl::ActivateUi() {
  const auto site = m_inPlaceSite;
  if (!site || std::exchange(m_uiActive, true)) return;
  site->OnUIActivate();
  AnnounceActiveObject(*site, this);
}

void CompositeControl::AnnounceActiveObject(IOleInPlaceSite& site, IOleInPlaceActiveObject* object) {
  const Context context = ContextOf(site);
  for (IOleInPlaceUIWindow* window :
       {static_cast<IOleInPlaceUIWindow*>(context.frame.Get()), context.document.Get()}) {
    if (!window) continue;
    window->SetActiveObject(object, nullptr);
    if (object) window->SetBorderSpace(nullptr);  // we bring no toolbars, so the container keeps its own
  }
}

STDMETHODIMP CompositeControl::UIDeactivate() {
  return GuardAlive([&] {
    const auto site = m_inPlaceSite;
    if (!site || !std::exchange(m_uiActive, false)) return;
    AnnounceActiveObject(*site, nullptr);
    site->OnUIDeactivate(FALSE);
  });
}

STDMETHODIMP CompositeControl::InPlaceDeactivate() {
  return GuardAlive([&] { Deactivate(KeepsWindowWhenDeactivated()); });
}

void CompositeControl::Deactivate(bool keepWindow) {
  UIDeactivate();
  const auto site = std::move(m_inPlaceSite);
  if (keepWindow) {
    Park();
  } else {
    Destroy();
    m_clipped = false;
  }
  if (site) site->OnInPlaceDeactivate();
}

void CompositeControl::Park() {
  if (!Handle()) return;
  // The site's window would take the focus that a hidden window gives back, and activate the control again.
  if (ui::Contains(Handle(), GetFocus())) SetFocus(nullptr);
  ui::Show(Handle(), false);
  // Disabled, so that nothing inside can take the focus, which would make the hidden popup the active window
  // and take the activation from the container's: the frame goes on with its work meanwhile, and so do the
  // fields and modules in it.
  if (!m_parking.Handle()) m_parking.Create({.className = L"Static", .style = WS_POPUP | WS_DISABLED});
  SetParent(Handle(), m_parking.Handle());
}

STDMETHODIMP CompositeControl::Close(DWORD saveOption) {
  const auto alive = KeepAlive();
  GuardAlive([&] { Deactivate(false); });
  return EmbeddedObject::Close(saveOption);
}

STDMETHODIMP CompositeControl::GetWindow(HWND* window) {
  if (!window) return E_POINTER;
  *window = m_inPlaceSite ? Handle() : nullptr;  // not one that is kept out of sight
  return *window ? S_OK : E_FAIL;
}

STDMETHODIMP CompositeControl::SetObjectRects(LPCRECT position, LPCRECT clip) {
  if (!position) return E_POINTER;
  if (!Handle()) return S_OK;
  const auto alive = KeepAlive();
  RECT visible;
  const bool clipped = clip && IntersectRect(&visible, position, clip) && !EqualRect(&visible, position);
  if (clipped) OffsetRect(&visible, -position->left, -position->top);
  if (std::exchange(m_clipped, clipped) || clipped) {
    SetWindowRgn(Handle(), clipped ? CreateRectRgnIndirect(&visible) : nullptr, TRUE);
  }
  ui::Move(Handle(), *position);
  return S_OK;
}

STDMETHODIMP CompositeControl::TranslateAccelerator(MSG* message) {
  if (!message) return E_POINTER;
  return GuardAlive([&] {
    if (Handle() && PreTranslateAccelerator(*message)) return S_OK;
    const auto site = com::Query<IOleControlSite>(ClientSite());
    return site && site->TranslateAccelerator(message, KeyModifiers()) == S_OK ? S_OK : S_FALSE;
  });
}

bool CompositeControl::PreTranslateAccelerator(MSG& message) {
  if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
  if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && TabLeaves(Handle())) return false;
  return IsDialogMessageW(Handle(), &message);
}

void CompositeControl::ReportFocus(bool hasFocus) {
  if (!m_inPlaceSite) return;
  if (const auto site = com::Query<IOleControlSite>(ClientSite())) site->OnFocus(hasFocus);
}

ui::Result CompositeControl::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_MOUSEACTIVATE: ActivateUi(); break;
    case WM_SETFOCUS:
      ActivateUi();
      ReportFocus(true);
      break;
    case WM_KILLFOCUS:
      if (!ui::Contains(Handle(), reinterpret_cast<HWND>(message.wParam))) ReportFocus(false);
      break;
  }
  return ui::kUnhandled;
}

}  // namespace ax
