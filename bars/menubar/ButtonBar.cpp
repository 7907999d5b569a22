// The methods of the menu bar control that give it a bar of buttons, for containers other than our frame.
#include "bars/menubar/MenubarControl.h"
#include "platform/com/Bstr.h"

namespace menubar {

using Look = bars::ButtonStrip::Look;

STDMETHODIMP CMenubarControl::GetMaxSize(long* pnWidth, long* pnHeight) {
  return m_buttons.GetMaxSize(Handle(), pnWidth, pnHeight);
}

// Without a module handle this returns before the strip is touched. Otherwise the strip is created
// whether or not the bitmap loaded, and the result tells if it has images.
bool CMenubarControl::CreateButtonBar(Look look, LONG_PTR module, UINT bitmapId, int imageWidth, int grow,
                                      COLORREF mask) {
  if (!module) return false;
  ui::ImageList images(ImageList_LoadBitmap(reinterpret_cast<HINSTANCE>(module), MAKEINTRESOURCEW(bitmapId),
                                            imageWidth, grow, mask));
  m_buttons.Create(Handle(), look, std::move(images));
  return m_buttons.Images() != nullptr;
}

STDMETHODIMP CMenubarControl::LoadToolbarImageList(long, LONG_PTR hResource, unsigned int nResID, int cx,
                                                   int nGrow, unsigned int crMask) {
  return GuardAlive(
      [&] { return CreateButtonBar(Look::Images, hResource, nResID, cx, nGrow, crMask) ? S_OK : S_FALSE; });
}

STDMETHODIMP CMenubarControl::LoadImageList(IUnknown* pIUnkPresentation, long nCmdHandlerWnd,
                                            LONG_PTR hResource, unsigned int nResID, int cx, int nGrow,
                                            unsigned int crMask) {
  return GuardAlive([&] {
    if (!CreateButtonBar(Look::Texts, hResource, nResID, cx, nGrow, crMask)) return S_FALSE;
    const auto model = com::Query<IGuiXmlModel>(pIUnkPresentation);
    // Without a model the bar keeps its images but gets no buttons, which still counts as success.
    if (!model) return S_OK;
    com::Variant table;
    const HRESULT result = com::Check(model->GetMenubarItems(table.Put()));

    // The popups are never shown. Their items take command IDs all the same, which a container can send.
    const ui::Menu root(CreateMenu());
    // Only a popup directly under the root becomes a button. Its items were added before this
    // runs, so three items take IDs n to n+2 and the button n+3. The button's record is empty, so
    // choosing it posts nothing. The popup, taken by value, is destroyed on return.
    auto appendPopup = [&](HMENU parent, ui::Menu, const MenubarItemRow& row) {
      if (parent != root.get()) return;
      const int command = static_cast<int>(m_commands.Add({}));
      AddButton(com::Bstr(row.label), command, nCmdHandlerWnd, TBSTATE_ENABLED, TBSTYLE_BUTTON);
    };
    const MenuBuilder builder = {
        .commands = m_commands, .target = ui::ToWindow(nCmdHandlerWnd), .appendPopup = appendPopup};
    // Items directly under the root take IDs but get no button.
    if (const std::optional<MenuTree> tree = ReadMenuTree(table)) builder.Fill(root.get(), *tree);
    return result;
  });
}

// The button carries text and no image; S_FALSE tells that the strip did not take it.
STDMETHODIMP CMenubarControl::AddButton(BSTR item, int nCmdID, long, int cState, int cStyle) {
  return com::Guard([&] {
    const TBBUTTON button = bars::MakeButton(I_IMAGENONE, nCmdID, cState, cStyle);
    return m_buttons.AppendWithText(button, com::Text(item)) ? S_OK : S_FALSE;
  });
}

// Here the ID is counted from WM_KX_MENU_COMMAND, so 5 becomes WM_KX_MENU_COMMAND + 5, whereas
// AddButton takes it as it comes.
STDMETHODIMP CMenubarControl::AddToolbarButton(int nBmpID, int nCmdID, long, int cState, int cStyle) {
  const int command = static_cast<int>(static_cast<UINT>(nCmdID) + WM_KX_MENU_COMMAND);
  return m_buttons.Append(bars::MakeButton(nBmpID, command, cState, cStyle)) ? S_OK : S_FALSE;
}

}  // namespace menubar
