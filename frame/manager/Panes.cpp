#include "frame/manager/Panes.h"

#include "frame/Resources.h"
#include "frame/rules/PaneLayout.h"
#include "interfaces/Messages.h"

namespace frame {
namespace {

constexpr int kLeastPaneWidth = 56;
constexpr int kTreeShare = 5;  // one fifth of the window

}  // namespace

Panes::Panes(const Session& session)
    : menuBar(session),
      toolbar(session),
      header(session),
      navbar(session),
      displays(session, navbar),
      m_session(session) {}

void Panes::Create() {
  const INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_COOL_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&classes);
  if (!CreateWindows()) {
    Destroy();
    return;
  }
  m_treeSplitter.SetPanes(navigation.Handle(), m_displaySplitter.Handle());
  m_treeSplitter.SetMinimumPaneSize(kLeastPaneWidth);
  m_treeSplitter.ShowOnly(ui::Splitter::Pane::Second);
  m_treeSplitter.SetBarCursor(LoadCursorW(com::ThisModule(), MAKEINTRESOURCEW(IDC_SPLITTER)));
  m_displaySplitter.SetPanes(displays.Handle(), navbar.Handle());
  LayOut();
}

bool Panes::CreateWindows() {
  const HWND window = m_session.commandWindow;
  return m_treeSplitter.Create(window, {}, WS_EX_CLIENTEDGE) && header.Create(window) &&
         toolbar.Create(window) && navigation.Create(m_treeSplitter.Handle()) &&
         m_displaySplitter.Create(m_treeSplitter.Handle(), {}) &&
         displays.Create(m_displaySplitter.Handle()) && navbar.Create(m_displaySplitter.Handle());
}

void Panes::CreateMenuBar() {
  if (!menuBar.Create(m_session.commandWindow)) return;
  LayOut();
  menuBar.Initialize();
  SetMenuHeight(menuBar.LoadDtmMenu());
}

void Panes::Destroy() {
  menuBar.Close();
  toolbar.Close();
  header.Close();
  navigation.Close();
  navbar.Close();
  displays.Destroy();
  m_treeSplitter.Destroy();
}

void Panes::Uncover() {
  m_uncovered = true;
  LayOut();
  ui::Repaint(m_session.commandWindow);
}

void Panes::LayOut() {
  const RECT client = m_uncovered ? ui::ClientRect(m_session.commandWindow) : RECT{};
  const PaneRects rects = LayOutPanes({client.right, client.bottom}, m_menuHeight,
                                      m_headerShown ? std::optional(header.GetNeededHeight()) : std::nullopt);
  ui::Move(menuBar.Handle(), rects.menuBar);
  ui::Move(toolbar.Handle(), rects.toolbar);
  ui::Move(header.Handle(), rects.header);
  // The bar is placed first, so that the splitter's own resizing puts its panes where they end up: placed
  // after it, they would be laid out once at the old position and once again.
  if (!m_treeSplitter.TouchedByUser()) m_treeSplitter.SetPosition(client.right / kTreeShare);
  ui::Move(m_treeSplitter.Handle(), rects.body);
  FitNavbar();
}

void Panes::FitNavbar() {
  const int needed = navbar.GetNeededHeight();
  if (ui::Height(ui::ScreenRect(navbar.Handle())) >= needed) return;
  const int room = ui::ClientRect(m_displaySplitter.Handle()).bottom - ui::Splitter::kBarSize;
  m_displaySplitter.SetPosition(room - needed);
}

void Panes::SetMenuHeight(std::optional<int> height) {
  if (!height || std::exchange(m_menuHeight, *height) == *height) return;
  LayOut();
  // The panes move one after the other, each onto the old place of the next, which then takes along pixels
  // that are no longer its own: every pane is painted again, not only the command window.
  RedrawWindow(m_session.commandWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Panes::ShowTree(bool show) {
  m_treeSplitter.ShowOnly(show ? std::nullopt : std::optional(ui::Splitter::Pane::Second));
  EnableWindow(navigation.Handle(), show);
  toolbar.CheckButton(command::kToggleTree, show);
}

void Panes::ShowHeader(bool show) {
  m_headerShown = show;
  LayOut();
  toolbar.CheckButton(command::kToggleHeader, show);
}

void Panes::ShowPictures(bool show) {
  displays.ShowPictures(show);
  toolbar.CheckButton(command::kTogglePictures, show);
}

void Panes::Disable() {
  const HWND window = m_session.commandWindow;
  if (!IsWindow(window)) return;
  for (const HWND pane : {navigation.Handle(), window}) ui::ModifyStyle(pane, WS_VISIBLE, WS_DISABLED);
  // Else the last values would stay on the screen as if they were current.
  const RECT covered = ui::RectInParent(window);
  InvalidateRect(GetParent(window), &covered, TRUE);
}

void Panes::Enable() {
  ShowTree(m_treeSplitter.ShowsBoth());
  EnableWindow(m_session.commandWindow, TRUE);
  ui::Show(m_session.commandWindow, true);
}

}  // namespace frame
