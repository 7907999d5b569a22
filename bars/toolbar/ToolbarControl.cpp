/*
 * Runs one toolbar whose buttons come from three sources: the container, the device description
 * and a module. Creating the strip anew clears the handlers, the label IDs and the device's
 * records, so buttons have to be added after their images. A command is offered to the device's
 * buttons, then to the module, then to the window registered for it in AddButton. m_gate holds the
 * conditions for the device's functions, and its setters pass a change on to those buttons. In
 * module mode a timer polls the module for the states of its buttons.
 */
#include "bars/toolbar/ToolbarControl.h"

#include "bars/toolbar/ButtonImages.h"
#include "dispbase/model/ModelQueries.h"
#include "platform/com/Bstr.h"

namespace toolbar {
namespace {

constexpr UINT kDialogId = 248;
constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kPollMilliseconds = 500;
constexpr int kInitialImages = 16;
constexpr int kModuleImageGrowth = 8;
constexpr size_t kMaxModuleText = 1000;
constexpr DWORD_PTR kModuleButton = 2;

// An unknown command gives an empty value: a null window or an empty text.
template <class Value>
Value Lookup(const std::map<WPARAM, Value>& values, WPARAM command) {
  const auto found = values.find(command);
  return found == values.end() ? Value() : found->second;
}

}  // namespace

CToolbarControl::CToolbarControl() : Extends(__uuidof(ToolbarControl), kDialogId) {}

STDMETHODIMP CToolbarControl::GetMaxSize(long* pnWidth, long* pnHeight) {
  return m_strip.GetMaxSize(Handle(), pnWidth, pnHeight);
}

STDMETHODIMP CToolbarControl::LoadImageList(LONG_PTR hResource, unsigned int nResID, int cx, int cy,
                                            int nGrow, unsigned int crMask) {
  if (!hResource) return S_FALSE;
  return GuardAlive([&] {
    DropModule();
    return CreateStrip(reinterpret_cast<HINSTANCE>(hResource), nResID, {cx, cy}, nGrow, crMask) ? S_OK
                                                                                                : S_FALSE;
  });
}

bool CToolbarControl::CreateStrip(HINSTANCE module, UINT bitmapId, SIZE imageSize, int grow, COLORREF mask) {
  // These entries belong to buttons of the strip that is about to be replaced. The device also has
  // to forget its first image, or its next load would cut the new list at the old list's count.
  m_handlers.clear();
  m_labelIds.clear();
  m_device.Forget();
  ui::ImageList images(
      ImageList_Create(imageSize.cx, imageSize.cy, ILC_MASK | ILC_COLOR8, kInitialImages, grow));
  AddImages(images.get(), ui::LoadStrip(module, bitmapId), mask);
  m_strip.Create(Handle(), bars::ButtonStrip::Look::Images, std::move(images));
  FitStrip();
  return m_strip.Images() != nullptr;
}

void CToolbarControl::FitStrip() const {
  // Left to size itself, a toolbar moves down by an edge, and a pane as high as its buttons cuts them off.
  ui::ModifyStyle(m_strip.Handle(), 0, CCS_NORESIZE);
  ui::Move(m_strip.Handle(), ui::ClientRect(Handle()));
}

STDMETHODIMP CToolbarControl::AddButton(int nBmpID, int nCmdID, BSTR bstrLabelId, long nCmdHandlerWnd,
                                        int cState, int cStyle) {
  return com::Guard([&] {
    if (!m_strip.Append(bars::MakeButton(nBmpID, nCmdID, cState, cStyle))) return S_FALSE;
    // Noted only once the button is in the strip. If an ID is added twice, the later handler
    // replaces the earlier one, while emplace keeps the first label ID.
    m_handlers[nCmdID] = ui::ToWindow(nCmdHandlerWnd);
    if (const std::wstring labelId = com::Text(bstrLabelId); !labelId.empty())
      m_labelIds.emplace(nCmdID, labelId);
    return S_OK;
  });
}

STDMETHODIMP CToolbarControl::EnableTooltips(LONG_PTR hResource) {
  m_tooltipModule = reinterpret_cast<HINSTANCE>(hResource);
  return S_OK;
}

HRESULT CToolbarControl::GetStateFlag(int command, BYTE flag, long* isSet) const {
  const std::optional<BYTE> state = m_strip.State(command);
  return state ? com::Guard([&] { com::Put(isSet, (*state & flag) != 0); }) : S_FALSE;
}

STDMETHODIMP CToolbarControl::IsButtonChecked(int nCmdID, long* pbChecked) {
  return GetStateFlag(nCmdID, TBSTATE_CHECKED, pbChecked);
}

STDMETHODIMP CToolbarControl::IsButtonEnabled(int nCmdID, long* pbEnabled) {
  return GetStateFlag(nCmdID, TBSTATE_ENABLED, pbEnabled);
}

STDMETHODIMP CToolbarControl::CheckButton(int nCmdID, long bCheck) {
  // Only the low word counts, so 1 checks the button and 0x10000 unchecks it.
  return m_strip.Check(nCmdID, LOWORD(bCheck) != 0) ? S_OK : S_FALSE;
}

STDMETHODIMP CToolbarControl::EnableButton(int nCmdID, long bEnable) {
  return m_strip.Enable(nCmdID, LOWORD(bEnable) != 0) ? S_OK : S_FALSE;
}

STDMETHODIMP CToolbarControl::LoadDTMToolbar(IUnknown* pIUnkPresentation, long nCmdHandlerWnd) {
  return GuardAlive([&] {
    const auto model = com::Query<IGuiXmlModel>(pIUnkPresentation);
    // A null argument leaves the earlier model in place, and tooltips go on reading their labels
    // from it.
    if (pIUnkPresentation) m_model = model;
    const HRESULT result = m_device.Load(model.Get(), ui::ToWindow(nCmdHandlerWnd));
    m_device.UpdateStates(m_gate);
    return result;
  });
}

STDMETHODIMP CToolbarControl::LoadModuleToolbar(unsigned int tolbarID, LONG_PTR hModule, long nCmdHandlerWnd,
                                                IUnknown* pIGuiCommand, long bIsLeftMostToolBar) {
  return GuardAlive([&] {
    DropModule();
    m_device.UpdateStates(m_gate);
    // Tested after DropModule, so a call that ends here with S_FALSE has still removed the former
    // module's buttons and stopped its timer.
    if (!m_module.Set(pIGuiCommand) || !hModule || !nCmdHandlerWnd) return S_FALSE;
    const auto module = reinterpret_cast<HINSTANCE>(hModule);
    if (const auto resource = LoadToolbarResource(module, tolbarID)) {
      CreateStrip(module, tolbarID, resource->imageSize, kModuleImageGrowth, kMaskFromBitmap);
      AddModuleButtons(module, *resource, bIsLeftMostToolBar != 0);
    }
    // Set even when no toolbar resource was found; m_moduleTexts is then empty, and a poll asks
    // about no commands.
    m_moduleMode = true;
    if (Handle()) SetTimer(Handle(), kPollTimer, kPollMilliseconds, nullptr);
    return S_OK;
  });
}

void CToolbarControl::AddModuleButtons(HINSTANCE module, const ToolbarResource& resource, bool leftMost) {
  auto append = [&](TBBUTTON button) {
    button.dwData = kModuleButton;
    m_strip.Append(button);
  };
  if (!leftMost) append(bars::MakeSeparator());
  // Counts buttons only, as the bitmap has no image for a separator: button, separator, button use
  // images 0 and 1.
  int image = 0;
  for (const WORD command : resource.commands) {
    if (command == ToolbarResource::kSeparator) {
      append(bars::MakeSeparator());
      continue;
    }
    append(bars::MakeButton(image++, command, TBSTATE_ENABLED, TBSTYLE_BUTTON));
    m_moduleTexts[command] = ui::ResourceString(module, command).substr(0, kMaxModuleText);
    m_tooltipModule = module;
  }
}

// A button that stayed would give its command to the next module, where the number means something else.
void CToolbarControl::DropModule() {
  // The exchange lets KillTimer run once for each time module mode was entered; a further call,
  // such as that from WM_DESTROY, skips it.
  if (std::exchange(m_moduleMode, false)) KillTimer(Handle(), kPollTimer);
  m_strip.RemoveMarked(kModuleButton);
  m_moduleTexts.clear();
  m_module.Release();
}

void CToolbarControl::PollModule() {
  // A list of its own, which stays whole even if a call into the module leads to DropModule, where
  // m_moduleTexts is cleared.
  std::vector<UINT> commands;
  for (const auto& [command, text] : m_moduleTexts) commands.push_back(static_cast<UINT>(command));
  m_module.QueryStates(std::move(commands), [&](UINT command, bars::CommandState state) {
    m_strip.Check(static_cast<int>(command), state.checked);
    m_strip.Enable(static_cast<int>(command), state.enabled);
  });
}

STDMETHODIMP CToolbarControl::SetDTMWriteHandling(long bWritable) {
  m_gate.writable = bWritable != 0;
  return com::Guard([&] { m_device.UpdateStates(m_gate); });
}

STDMETHODIMP CToolbarControl::SetDisabledFunctionIDs(BSTR sDisabledFunctionIDs) {
  return com::Guard([&] {
    m_gate.disabledIds = com::Text(sDisabledFunctionIDs);
    m_device.UpdateStates(m_gate);
  });
}

STDMETHODIMP CToolbarControl::OnConnectionStatusChange(BSTR, int iStatus) {
  const bool connected = iStatus == 0;
  // Any status but 0 counts as disconnected, so going from 1 to 2 changes nothing and the buttons
  // are left alone.
  if (std::exchange(m_gate.connected, connected) == connected) return S_OK;
  return com::Guard([&] { m_device.UpdateStates(m_gate); });
}

STDMETHODIMP CToolbarControl::SetGuiXmlModel(IUnknown* pIUnkPresentation) {
  return GuardAlive([&] {
    if (pIUnkPresentation) m_model = com::Query<IGuiXmlModel>(pIUnkPresentation);
  });
}

ui::Result CToolbarControl::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_COMMAND: return OnCommand(message.wParam);
    case WM_TIMER: PollModule(); return 0;
    case WM_SIZE: FitStrip(); return 0;
    case WM_NOTIFY:
      if (reinterpret_cast<const NMHDR*>(message.lParam)->code != TTN_GETDISPINFOW) break;
      OnTooltipRequest(*reinterpret_cast<NMTTDISPINFOW*>(message.lParam));
      return 0;
    // The timer is stopped while its window still exists, and the message then goes on to the base
    // class, unlike those handled above.
    case WM_DESTROY: DropModule(); break;
  }
  return CompositeControl::OnMessage(message);
}

ui::Result CToolbarControl::OnCommand(WPARAM command) {
  if (m_device.Run(command) || m_module.Execute(command)) return 0;
  const HWND handler = Lookup(m_handlers, command);
  if (!handler) return ui::kUnhandled;
  // The handler gets the button's state bits in lParam, where a control's window handle would
  // usually be: 5 for a button that is enabled (4) and checked (1), or 0 when the strip does not
  // know the command.
  SendMessageW(handler, WM_COMMAND, command, m_strip.State(static_cast<int>(command)).value_or(0));
  return 0;
}

void CToolbarControl::OnTooltipRequest(NMTTDISPINFOW& request) {
  if (!m_tooltipModule || request.hdr.idFrom == 0) return;
  // Kept in a member because the request takes only a pointer, and the tooltip reads the text
  // after this method has returned.
  m_tooltipText = TooltipText(request.hdr.idFrom);
  request.lpszText = m_tooltipText.data();
  request.hinst = m_tooltipModule;
}

std::wstring CToolbarControl::TooltipText(WPARAM command) const {
  if (m_moduleMode) return Lookup(m_moduleTexts, command);
  // The label ID given in AddButton goes before the device's. When neither leads to a label, the
  // string resource numbered like the command is shown.
  std::wstring labelId = Lookup(m_labelIds, command);
  if (labelId.empty()) labelId = m_device.LabelId(command);
  const std::wstring label = labelId.empty() ? L"" : dispbase::GuiLabel(m_model.Get(), labelId);
  return label.empty() ? ui::ResourceString(m_tooltipModule, static_cast<UINT>(command)) : label;
}

}  // namespace toolbar
