#include "frame/panes/GuiDisplayNavbarHost.h"

#include <algorithm>

#include "dispbase/model/ModelQueries.h"
#include "frame/Resources.h"
#include "frame/rules/PaneLayout.h"
#include "frame/rules/Settings.h"
#include "interfaces/DisplayBase.h"
#include "interfaces/Messages.h"
#include "platform/com/Bstr.h"
#include "platform/ui/Drawing.h"

namespace frame {
namespace {

constexpr ToolbarButton kButtons[] = {
    {0, command::kGoHome, L"navBarGoHome"},       kSeparator,
    {1, command::kGoStart, L"navBarGoStart"},     {2, command::kGoBack, L"navBarGoBack"},
    {3, command::kGoForward, L"navBarGoForward"}, {4, command::kGoLast, L"navBarGoLast"},
};
constexpr long kCloseAnswerPreset = 4;

}  // namespace

CGuiDisplayNavbarHost::CGuiDisplayNavbarHost(const Session& session)
    : Dialog(IDD_NAVBAR_HOST), m_session(session), m_font(ui::MakeIconTitleFont()) {}

void CGuiDisplayNavbarHost::OnInitDialog() {
  for (const int item : {IDC_NAVBAR_LABEL, IDC_NAVBAR_CLOSE}) ui::SetFont(Item(item), m_font.get());
  SetLabelText(L"");
  m_logo.Subclass(Item(IDC_NAVBAR_LOGO));
  m_toolbar.Create(Handle());
  m_toolbar.Fill(IDB_NAVBAR, kButtons, GetParent(Handle()));
}

void CGuiDisplayNavbarHost::Close() {
  m_toolbar.Destroy();
  Destroy();
}

ui::Result CGuiDisplayNavbarHost::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_SIZE: LayOut(); return 0;
    case WM_MOUSEWHEEL:
      PostMessageW(m_session.commandWindow, WM_KX_FORWARD_MOUSEWHEEL, message.wParam, message.lParam);
      return 0;
    case WM_COMMAND:
      if (message.wParam != IDC_NAVBAR_CLOSE) return ui::kUnhandled;
      RequestClose();
      return 0;
    default: return ui::kUnhandled;
  }
}

// The SDK may answer by releasing the frame, so nothing of ours is touched after the call.
void CGuiDisplayNavbarHost::RequestClose() {
  long answer = kCloseAnswerPreset;
  if (const auto manager = m_session.manager) manager->RequestClose(com::Bstr(m_session.moduleId), &answer);
}

void CGuiDisplayNavbarHost::ApplyNavbarFeatures(const std::wstring& moduleId) {
  const NavbarFeatures features = ReadNavbarFeatures(
      [&](std::wstring_view name) { return dispbase::ModuleFeature(m_session.model.Get(), moduleId, name); });
  if (features.logo == m_logoFile && features.toolbarShown == m_toolbarShown &&
      features.closeShown == m_closeShown) {
    return;
  }
  m_toolbarShown = features.toolbarShown;
  m_closeShown = features.closeShown;
  LoadLogo(features.logo);
  LayOut();
  ui::Repaint(Handle());
}

void CGuiDisplayNavbarHost::LoadLogo(const std::wstring& file) {
  m_logoFile = file;
  m_logoSize.reset();
  if (file.empty()) return;
  const std::wstring directory = ReadDirectory(m_session.manager.Get(), [&] { return m_session.closing; });
  const std::wstring path = LogoFile(directory, file);
  if (!path.empty() && m_logo.LoadFromFile(path)) {
    m_logoSize = m_logo.GetImageSize();
  }
}

void CGuiDisplayNavbarHost::UpdateTexts() {
  if (const auto toolbar = m_toolbar.Get()) toolbar->SetGuiXmlModel(m_session.model.Get());
  const std::wstring text = dispbase::GuiLabel(m_session.model.Get(), L"navBarCloseButton");
  if (!text.empty()) SetWindowTextW(Item(IDC_NAVBAR_CLOSE), text.c_str());
}

void CGuiDisplayNavbarHost::SetLabelText(const std::wstring& text) {
  SetWindowTextW(Item(IDC_NAVBAR_LABEL), text.c_str());
}

void CGuiDisplayNavbarHost::EnableButtons(const NavigationTargets& targets) {
  for (const ToolbarButton& button : kButtons) {
    if (button.command) m_toolbar.Enable(button.command, targets.contains(button.command));
  }
}

int CGuiDisplayNavbarHost::GetNeededHeight() const {
  return std::max<int>(HEIGHT_NAVIBAR, m_logoSize ? m_logoSize->cy : 0);
}

void CGuiDisplayNavbarHost::LayOut() {
  const HWND close = Item(IDC_NAVBAR_CLOSE);
  const HWND label = Item(IDC_NAVBAR_LABEL);
  NavbarWidths widths;
  if (m_logoSize) widths.logo = m_logoSize->cx;
  if (m_toolbarShown) widths.toolbar = m_toolbar.Width();
  if (m_closeShown) widths.close = ui::Width(ui::ScreenRect(close));

  const RECT client = ui::ClientRect(Handle());
  const NavbarRects rects = LayOutNavbar({client.right, client.bottom}, widths);
  auto place = [](HWND window, bool shown, const RECT& rect) {
    if (shown) ui::Move(window, rect);
    ui::Show(window, shown);
  };
  place(m_logo.Handle(), m_logoSize.has_value(), rects.logo);
  place(m_toolbar.Handle(), m_toolbarShown, rects.toolbar);
  place(close, rects.closeShown, rects.close);
  place(label, true, rects.label);
  ui::Repaint(label);
}

}  // namespace frame
