#include "displaydlg/DisplayDlgControl.h"

#include "platform/com/Bstr.h"

namespace displaydlg {
namespace {

constexpr UINT kDialogId = 103;

}  // namespace

CDisplayDlgControl::CDisplayDlgControl()
    : Extends(__uuidof(DisplayDlgControl), kDialogId), m_display(*this, this) {}

void CDisplayDlgControl::OnFinalRelease() {
  Disconnect();
  CompositeControl::OnFinalRelease();
}

STDMETHODIMP CDisplayDlgControl::Initialize(BSTR moduleId, BSTR menuId, BSTR displayId, IUnknown* model,
                                            IUnknown* manager, IUnknown* processing, IUnknown* menu,
                                            long commandWindow, long progressWindow, int channel,
                                            DisplayType type) {
  if (!dispbase::IsChannel(channel)) return E_INVALIDARG;
  return GuardAlive([&] {
    return m_display.Initialize({.moduleId = com::Text(moduleId),
                                 .menuId = com::Text(menuId),
                                 .displayId = com::Text(displayId),
                                 .model = com::Query<IGuiXmlModel>(model),
                                 .manager = com::Query<ISDKManager>(manager),
                                 .processing = com::Query<ISDKDDProcessing>(processing),
                                 .menu = com::Query<ISDKDDMenu>(menu),
                                 .commandWindow = ui::ToWindow(commandWindow),
                                 .progressWindow = ui::ToWindow(progressWindow),
                                 .channel = channel},
                                type);
  });
}

STDMETHODIMP CDisplayDlgControl::Disconnect() {
  return Work([&] {
    m_display.Disconnect();
    m_frame.Reset();
  });
}

STDMETHODIMP CDisplayDlgControl::GetControlWindow(long* window) {
  return com::Guard([&] { com::Put(window, ui::ToLong(Handle())); });
}

STDMETHODIMP CDisplayDlgControl::OnLanguageIDChange(IUnknown* model) {
  return Work([&] {
    for (const auto& field : m_display.Fields().All())
      field->Call(&IBaseDisplayCtrl::OnLanguageIDChange, model);
  });
}

STDMETHODIMP CDisplayDlgControl::SetDisplayStyle(long style) {
  return Work([&] {
    if (std::exchange(m_context.style, style) != style) m_display.RequestLayout();
    for (const auto& field : m_display.Fields().All()) {
      field->Call(&IBaseDisplayCtrl::SetDisplayStyle, m_context.style);
    }
  });
}

STDMETHODIMP CDisplayDlgControl::OnConnectionStatusChange(BSTR busId, int status) {
  return Work([&] {
    m_context.busId = com::Text(busId);
    m_context.connectionStatus = status;
    for (const auto& field : m_display.Fields().All()) {
      if (!field->IsModule()) continue;
      field->Call(&IBaseDisplayCtrl::OnConnectionStatusChange, com::Bstr(m_context.busId),
                  m_context.connectionStatus);
    }
  });
}

STDMETHODIMP CDisplayDlgControl::SetFunctionID(int functionId) {
  m_context.functionId = functionId;
  return S_OK;
}

STDMETHODIMP CDisplayDlgControl::SetDTMWriteHandling(long writable) {
  return Work([&] {
    m_context.writable = writable != 0;
    for (const auto& field : m_display.Fields().All()) {
      field->SetWritable(m_context.writable);
      // A lost permission holds at once, also for a field whose rebuild waits for the message loop.
      if (!m_context.writable) field->ForbidWriting();
    }
  });
}

HRESULT CDisplayDlgControl::SetLocked(bool locked) {
  return Work([&] {
    m_context.locked = locked;
    for (const auto& field : m_display.Fields().All()) {
      if (!field->IsModule()) continue;
      field->Call(m_context.locked ? &IBaseDisplayCtrl::LockGUI : &IBaseDisplayCtrl::UnlockGUI);
    }
  });
}

STDMETHODIMP CDisplayDlgControl::SetGenericDtmGuiPtr(IUnknown* frame) {
  return GuardAlive([&] {
    if (frame) m_frame = com::Query<ISTDGUIModuleNavigateCB>(frame);
  });
}

STDMETHODIMP CDisplayDlgControl::DisplayActivation(long active) {
  return Work([&] {
    m_context.active = active;
    for (const auto& field : m_display.Fields().All()) {
      field->Call(&IBaseDisplayCtrl::DisplayActivation, m_context.active);
    }
    m_display.RequestLayout();
  });
}

STDMETHODIMP CDisplayDlgControl::ComputeItemRects() {
  return Work([&] { return m_display.View().ComputeItemRects(); });
}

STDMETHODIMP CDisplayDlgControl::MoveItemWindows() {
  return Work([&] { return m_display.View().MoveItemWindows(); });
}

STDMETHODIMP CDisplayDlgControl::SetValidity(BSTR id, VARIANT valid) {
  return Work([&] {
    CDisplayControl* field = m_display.Fields().Find(com::Text(id));
    const auto isValid = com::ToBool(valid);
    if (field && isValid) field->SetValid(*isValid);
    if (isValid == false) m_display.RequestLayout();
  });
}

STDMETHODIMP CDisplayDlgControl::SetHandling(BSTR id, VARIANT handling) {
  return Work([&] {
    CDisplayControl* field = m_display.Fields().Find(com::Text(id));
    const auto bits = com::ToLong(handling);
    if (field && bits) field->SetHandlingValue(*bits);
  });
}

STDMETHODIMP CDisplayDlgControl::LayoutDisplay() {
  return GuardAlive([&] { return m_display.LayoutDisplay(); });
}

STDMETHODIMP CDisplayDlgControl::RestoreFocus(long from) {
  return GuardAlive([&] {
    if (IsWindow(ui::ToWindow(from))) {
      m_display.Focus().Remember(ui::ToWindow(from));
    } else {
      m_display.Focus().Restore(m_context.links.commandWindow);
    }
  });
}

STDMETHODIMP CDisplayDlgControl::SetMenuItemsExt(VARIANT report) {
  return Work([&] { m_display.SetMenuReport(report); });
}

STDMETHODIMP CDisplayDlgControl::SetType(long sdkType, long index) {
  return Work([&] { m_display.SetType(sdkType, index); });
}

STDMETHODIMP CDisplayDlgControl::Navigate(BSTR path) {
  return GuardAlive([&] {
    if (const auto frame = m_frame) frame->Navigate(path);
  });
}

STDMETHODIMP CDisplayDlgControl::MouseWheel(int wParam, int) {
  return GuardAlive([&] { Scroll(SB_VERT, wParam < 0 ? SB_LINEDOWN : SB_LINEUP); });
}

ui::Result CDisplayDlgControl::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_SIZE: OnSize(); return 0;
    case WM_CHAR: return OnKey(message.wParam);
    case WM_HSCROLL: Scroll(SB_HORZ, message.wParam); return TRUE;
    case WM_VSCROLL: Scroll(SB_VERT, message.wParam); return TRUE;
    case WM_MOUSEWHEEL: MouseWheel(static_cast<int>(message.wParam), 0); return TRUE;
    case WM_CONTEXTMENU: return 0;
    case WM_LBUTTONUP: SetFocus(Handle()); return 0;
    // The fields go with the window. They and the SDK hold the dialog, which would otherwise never be freed.
    case WM_DESTROY: Disconnect(); return ui::kUnhandled;
    case LiveDisplay::kRefreshFocused: Work([&] { m_display.RefreshFocused(); }); return 0;
    default: return CompositeControl::OnMessage(message);
  }
}

void CDisplayDlgControl::OnSize() {
  Work([&] {
    if (m_context.type == DISPLAY_SINGLE_MODULE ||
        (m_context.active && (m_display.View().FixScrollBars() || m_context.style != m_styleAtLastSize))) {
      m_styleAtLastSize = m_context.style;
      m_display.RequestLayout();
    }
  });
}

bool CDisplayDlgControl::OnKey(WPARAM key) {
  const auto meaning = ScrollKeyOf(key, GetKeyState(VK_CONTROL) < 0);
  if (meaning && m_display.View().Bars().Shown(meaning->bar)) {
    Send(meaning->bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, meaning->request);
  }
  return meaning.has_value();
}

void CDisplayDlgControl::Scroll(int bar, WPARAM request) {
  if (!m_context.active) return;
  Work([&] {
    if (m_display.View().Bars().Scroll(bar, request)) m_display.RequestLayout();
  });
}

}  // namespace displaydlg
