/*
 * Builds the header's fields, arranges them between the pictures and takes them down again.
 * Initialize stores the SDK's objects in m_context, loads the pictures and fills the grid; Connect
 * can refill free cells after a Disconnect that kept the context. Calls into a control may come
 * back into this object, so loops work on copies, and fields being built or ended stay reachable
 * through m_building and m_leaving. When a layout needs more height than the last, the host window
 * is notified and can read the new value from GetNeededHeight.
 */
#include "bars/header/HeaderControl.h"

#include "bars/header/Resources.h"
#include "platform/com/Bstr.h"

namespace header {
namespace {

// Any larger number stands for the system's colour.
constexpr int kLastColour = 0xFFFFFF;

}  // namespace

CHeaderControl::CHeaderControl() : Extends(__uuidof(HeaderControl), IDD_HEADER) {}

STDMETHODIMP CHeaderControl::Initialize(IUnknown* punkModel, IUnknown* punkManager,
                                        IUnknown* punkSDKDDProcessing, int iStatus, long hWndHostWindow,
                                        long bHeaderLeftLogoOnTop, long bHeaderRightLogoOnTop,
                                        int iHeaderBackgroundColor, BSTR bstrModuleID, int iFunctionID) {
  return GuardAlive([&] {
    // Negative numbers pass as well and lose their high byte: -1 becomes 0xFFFFFF, white. A number
    // that is too large leaves m_background as it was, null at first, and WM_CTLCOLORDLG then goes
    // to the base class.
    if (iHeaderBackgroundColor <= kLastColour) {
      const COLORREF colour = iHeaderBackgroundColor & kLastColour;
      m_background.reset(CreateSolidBrush(colour));
      m_pictures.SetBackground(colour);
    }
    m_hostWindow = ui::ToWindow(hWndHostWindow);
    m_fieldsConnected = true;
    const FieldContext context = {.model = com::Query<IGuiXmlModel>(punkModel),
                                  .manager = com::Query<ISDKManager>(punkManager),
                                  .processing = com::Query<ISDKDDProcessing>(punkSDKDDProcessing),
                                  .container = Unknown(),
                                  .moduleId = com::Text(bstrModuleID),
                                  .functionId = iFunctionID};
    // The local copy keeps the SDK's objects alive through Load even if a nested Disconnect clears
    // the member.
    m_context = context;
    m_pictures.SetOnTop(bHeaderLeftLogoOnTop != 0, bHeaderRightLogoOnTop != 0);
    m_pictures.Load(*this, context, iStatus);
    const HRESULT result = CreateFields(iStatus);
    // The Layout inside CreateFields neither records the needed height nor tells the host, and it
    // is not reached when the build ends early.
    LayoutDisplay();
    return result;
  });
}

HRESULT CHeaderControl::CreateFields(int status) {
  if (!m_context.IsComplete()) return S_FALSE;
  const HRESULT result = com::Guard([&] {
    const FieldContext context = m_context;
    for (const Claim& claim : ClaimOrder(status)) {
      // The first claim to produce a field keeps the cell, and fields of an earlier build stay
      // too. A null result leaves the cell free: if the fixed name for {0, 0} is not mapped,
      // "V0H0" is tried later.
      if (m_fields[claim.cell.Index()]) continue;
      auto field = HeaderField::Create(Handle(), claim, context, status, m_building);
      m_building.reset();
      // The SDK may shut the header down from inside a registration.
      if (!m_context.IsComplete()) throw com::Error(E_ABORT);
      m_fields[claim.cell.Index()] = std::move(field);
    }
    Layout();
  });
  m_building.reset();  // also of a set-up that threw
  return SUCCEEDED(result) ? S_OK : S_FALSE;
}

STDMETHODIMP CHeaderControl::Connect(int iStatus) {
  return GuardAlive([&] {
    // Only Disconnect clears this flag, so a Connect straight after Initialize just repaints.
    if (!m_fieldsConnected) CreateFields(iStatus);
    Repaint();
  });
}

STDMETHODIMP CHeaderControl::Disconnect(long bEnableReconnect) {
  return GuardAlive([&] {
    m_fieldsConnected = false;
    // Besides releasing the SDK's objects, an empty context is the sign by which a CreateFields
    // still on the stack knows to stop.
    if (!bEnableReconnect) m_context = {};
    // The cells are all free before the first control is called. Each field stays within reach until it has
    // ended, so that a Shutdown inside one of its calls ends the others from there.
    for (auto& field : std::exchange(m_fields, {})) {
      if (field) m_leaving.push_back(std::move(field));
    }
    if (const auto building = std::exchange(m_building, nullptr)) m_leaving.push_back(building);
    // Starts again from the front each time, because a nested Disconnect may have emptied the
    // list. With A and B waiting, a nested call from A's control calls A again, removes it and
    // ends B; back here, erasing A finds nothing and the loop stops. The local pointer keeps A
    // alive until then.
    while (!m_leaving.empty()) {
      const auto field = m_leaving.front();
      field->Disconnect();
      std::erase(m_leaving, field);
    }
  });
}

template <class Call>
HRESULT CHeaderControl::ForEachControl(Call call) {
  return GuardAlive([&] {
    for (const auto& field : Fields(m_fields)) {
      if (field) call(field->Control());
    }
  });
}

STDMETHODIMP CHeaderControl::OnLanguageIDChange(IUnknown* punkModel) {
  return ForEachControl([&](IBaseDisplayCtrl& control) {
    control.OnLanguageIDChange(com::Query<IGuiXmlModel>(punkModel).Get());
  });
}

STDMETHODIMP CHeaderControl::LockGUI() {
  return ForEachControl([](IBaseDisplayCtrl& control) { control.LockGUI(); });
}

STDMETHODIMP CHeaderControl::UnlockGUI() {
  return ForEachControl([](IBaseDisplayCtrl& control) { control.UnlockGUI(); });
}

STDMETHODIMP CHeaderControl::GetNeededHeight(long* lNeededHeight) {
  if (lNeededHeight) *lNeededHeight = m_neededHeight;
  return S_OK;
}

STDMETHODIMP CHeaderControl::LayoutDisplay() {
  return GuardAlive([&] {
    // A header without any area keeps its last needed height instead of measuring against a width
    // of zero.
    if (const RECT client = ui::ClientRect(Handle()); IsRectEmpty(&client)) return;
    const long height = Layout();
    // Posted, not sent, so the host reacts after m_neededHeight holds the new value. Only growth
    // is reported: 40 to 60 posts a message, 60 to 40 is just stored.
    if (height > m_neededHeight && m_hostWindow) PostMessageW(m_hostWindow, WM_SIZE, 0, 0);
    m_neededHeight = height;
    Repaint();
  });
}

// Gathers the needs of all fields first, since the widths are shared out among them, then hands
// each control its grant and moves its window. It relies on LayOutHeader giving a place for each
// need, as the places are dereferenced untested.
long CHeaderControl::Layout() {
  const Fields fields = m_fields;
  Grid<std::optional<FieldNeed>> needs;
  for (size_t index = 0; index < fields.size(); ++index) {
    if (fields[index]) needs[index] = fields[index]->Need();
  }
  const long width = ui::ClientRect(Handle()).right;
  const HeaderLayout layout = LayOutHeader(width, needs, m_pictures.LeftNeed(), m_pictures.RightNeed());

  bool granting = true;  // until a control refuses its widths; the windows are placed all the same
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const size_t index = Cell{row, column}.Index();
      if (!fields[index]) continue;
      const auto [label, value, unit] = layout.fields[index]->granted;
      granting = granting && fields[index]->Control().SetLayout(label, value, unit) == S_OK;
      fields[index]->Place(*layout.fields[index]);
    }
  }
  m_pictures.Place(layout, width);
  return layout.height;
}

HRESULT CHeaderControl::Repaint() {
  ui::Repaint(Handle());
  return S_OK;
}

ui::Result CHeaderControl::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_CTLCOLORDLG:
      // m_background keeps ownership of the brush, so it has to live as long as the window paints
      // with it.
      if (m_background) return reinterpret_cast<LRESULT>(m_background.get());
      break;
    case WM_SIZE: LayoutDisplay(); return 0;
    // The fields hold the header, and the SDK holds the fields; a container may forget to disconnect.
    case WM_DESTROY: Disconnect(FALSE); break;
  }
  return CompositeControl::OnMessage(message);
}

}  // namespace header
