/*
 * Creates one control, takes it through the OLE start-up and shut-down sequence, and answers the
 * calls that it makes back to its container. Embed makes the object, and Activate gives it a site,
 * a size and an in-place window; WM_SIZE and WM_SETFOCUS then pass size and focus on to it.
 * CloseControl ends it after a failed activation or on WM_DESTROY. m_control is null before and
 * after, so the message handlers have to work in that state too.
 */
#include "platform/ax/ControlSite.h"

#include "platform/ax/Extent.h"
#include "platform/com/Variant.h"

namespace ax {

// When creation fails, m_control stays null, the query finds no IOleObject and nothing is
// activated. An object without IOleObject is kept, but not activated.
void ControlSite::Embed(const std::wstring& name, IClassFactory* factory) {
  if (factory) {
    factory->CreateInstance(nullptr, IID_IUnknown, m_control.PutVoid());
  } else {
    m_control = com::TryCreate<IUnknown>(name.c_str());
  }
  const HRESULT result = GuardAlive([&] {
    if (const auto object = com::Query<IOleObject>(m_control)) Activate(*object);
  });
  if (FAILED(result)) CloseControl();
}

void ControlSite::Activate(IOleObject& object) {
  DWORD status = 0;
  object.GetMiscStatus(DVASPECT_CONTENT, &status);
  // Some controls read ambient properties while they initialise, so one with this flag gets its
  // site before InitNew; the others get it after.
  const bool siteFirst = status & OLEMISC_SETCLIENTSITEFIRST;
  if (siteFirst) com::Check(object.SetClientSite(this));
  if (const auto persist = com::Query<IPersistStreamInit>(&object)) com::Check(persist->InitNew());
  if (!siteFirst) com::Check(object.SetClientSite(this));
  FitControl();
  DoVerb(object, OLEIVERB_INPLACEACTIVATE);
}

void ControlSite::DoVerb(IOleObject& object, LONG verb) {
  const RECT client = ui::ClientRect(Handle());
  com::Check(object.DoVerb(verb, nullptr, this, 0, Handle(), &client));
}

void ControlSite::FitControl() {
  const RECT client = ui::ClientRect(Handle());
  // A client rectangle starts at 0,0, so right and bottom are its width and height.
  SIZEL extent = ToHimetric({client.right, client.bottom});
  if (const auto object = com::Query<IOleObject>(m_control)) object->SetExtent(DVASPECT_CONTENT, &extent);
  if (const auto object = com::Query<IOleInPlaceObject>(m_control)) object->SetObjectRects(&client, &client);
}

void ControlSite::CloseControl() {
  // Taken out of the member first, so that a message or a second call during Close finds no
  // control. Close comes before the site is cleared, because a control may still call its site
  // while it deactivates.
  const auto control = std::move(m_control);
  com::Guard([&] {
    if (const auto object = com::Query<IOleObject>(control)) {
      object->Close(OLECLOSE_NOSAVE);
      object->SetClientSite(nullptr);
    }
  });
}

ui::Result ControlSite::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_SIZE: FitControl(); return 0;
    case WM_SETFOCUS:
      if (const auto object = com::Query<IOleObject>(m_control)) DoVerb(*object, OLEIVERB_UIACTIVATE);
      return 0;
    case WM_ERASEBKGND:
      // A shown control covers the window, so erasing would only flicker.
      return ui::Style(::GetWindow(Handle(), GW_CHILD)) & WS_VISIBLE ? ui::Result(TRUE) : ui::kUnhandled;
    case WM_DESTROY: CloseControl(); return 0;
    default: return ui::kUnhandled;
  }
}

STDMETHODIMP ControlSite::GetWindow(HWND* window) {
  if (!window) return E_POINTER;
  *window = Handle();
  return Handle() ? S_OK : E_FAIL;
}

STDMETHODIMP ControlSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                           RECT* position, RECT* clip, OLEINPLACEFRAMEINFO* frameInfo) {
  if (!frame || !document || !position || !clip || !frameInfo) return E_POINTER;
  // This object serves as the frame too, and the null document tells the control that there is no
  // separate document window.
  com::Put(frame, this);
  *document = nullptr;
  *position = *clip = ui::ClientRect(Handle());
  frameInfo->fMDIApp = FALSE;
  frameInfo->hwndFrame = GetAncestor(Handle(), GA_ROOT);
  frameInfo->haccel = nullptr;
  frameInfo->cAccelEntries = 0;
  return S_OK;
}

STDMETHODIMP ControlSite::GetTypeInfoCount(UINT* count) {
  return com::Guard([&] { com::Put(count, 0); });
}

STDMETHODIMP ControlSite::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                                 UINT*) {
  auto answer = [&](auto value) { return com::Guard([&] { com::Put(result, com::Variant(value)); }); };
  switch (id) {
    case DISPID_AMBIENT_USERMODE: return answer(true);
    case DISPID_AMBIENT_UIDEAD:
    case DISPID_AMBIENT_SHOWHATCHING:
    case DISPID_AMBIENT_SHOWGRABHANDLES:
    case DISPID_AMBIENT_MESSAGEREFLECT: return answer(false);
    case DISPID_AMBIENT_LOCALEID: return answer(static_cast<long>(GetUserDefaultLCID()));
    case DISPID_AMBIENT_BACKCOLOR: return answer(static_cast<long>(GetSysColor(COLOR_BTNFACE)));
    case DISPID_AMBIENT_FORECOLOR: return answer(static_cast<long>(GetSysColor(COLOR_BTNTEXT)));
    // A control is expected to fall back on its own default for a property that is not answered
    // here.
    default: return DISP_E_MEMBERNOTFOUND;
  }
}

}  // namespace ax
