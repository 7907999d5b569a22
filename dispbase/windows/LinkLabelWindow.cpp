/*
 * Handles the painting, cursor and clicks of a static item itself, so that the static class does
 * not draw over it. SetLink decides between link and plain text and records it in the window's
 * disabled style, which the cursor and click handling ask for later. A click marks the link as
 * visited, asks the handler and then starts the help through the shell.
 */
#include "dispbase/windows/LinkLabelWindow.h"

#include <shellapi.h>

#include "dispbase/windows/StaticItem.h"
#include "platform/ui/Drawing.h"

namespace dispbase {
namespace {

HCURSOR LinkCursor() {
  constexpr int kOwnCursor = 207;
  const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
  // Where the system has no hand cursor, the module's own resource serves.
  return hand ? hand : LoadCursorW(com::ThisModule(), MAKEINTRESOURCEW(kOwnCursor));
}

}  // namespace

void CLinkLabelWindow::SetLink(const HelpLink& link, IUnknown* handlerSource) {
  const bool isLink = !link.file.empty() && !link.parameters.empty();
  m_link = link;
  m_handler = isLink ? com::Query<ISDKLinkHandler>(handlerSource) : nullptr;
  ui::ModifyStyle(Handle(), isLink ? WS_DISABLED : 0, isLink ? 0 : WS_DISABLED);
  // The visited colour is passed back unchanged, so one set by SetColors outlasts a new link.
  SetColors(isLink ? kLinkColor : GetSysColor(COLOR_WINDOWTEXT), m_visitedColor);
}

void CLinkLabelWindow::SetColors(COLORREF normal, COLORREF visited) {
  m_normalColor = normal;
  m_visitedColor = visited;
  ui::Repaint(Handle());
}

void CLinkLabelWindow::Show(const std::wstring& text, HFONT font) {
  m_font = font;
  // Past the static class, which would paint the text in its own way.
  if (m_text != text) {
    m_text = text;
    DefWindowProcW(Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(m_text.c_str()));
  }
  ui::Repaint(Handle());
}

ui::Result CLinkLabelWindow::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_PAINT: Paint(); return 0;
    // Paint fills the background itself.
    case WM_ERASEBKGND: return 0;
    case WM_ENABLE:
    case WM_UPDATEUISTATE: return 0;  // the static class would paint
    case WM_GETFONT: return reinterpret_cast<LRESULT>(m_font);
    // A static item may otherwise answer that it is transparent, and the mouse messages would go
    // to the dialog.
    case WM_NCHITTEST: return HTCLIENT;
    case WM_SETCURSOR:
      if (!IsWindowEnabled(Handle())) break;
      SetCursor(LinkCursor());
      return TRUE;
    case WM_MOUSEMOVE:
      // The position stays relative to this label, not to the dialog.
      SendMessageW(GetParent(Handle()), kLinkMouseMove, message.wParam, message.lParam);
      break;
    case WM_LBUTTONDOWN: {
      const RECT client = ui::ClientRect(Handle());
      const POINTS at = MAKEPOINTS(message.lParam);
      if (IsWindowEnabled(Handle()) && PtInRect(&client, {at.x, at.y})) OpenLink();
      return 0;
    }
  }
  return ui::kUnhandled;
}

void CLinkLabelWindow::Paint() {
  const ui::PaintDc dc(Handle());
  FillBackground(Handle(), dc);
  const ui::Selection font(dc, m_font);
  SetTextColor(dc, m_visited ? m_visitedColor : m_normalColor);
  SetBkMode(dc, TRANSPARENT);
  TextOutW(dc, 0, 0, m_text.c_str(), static_cast<int>(m_text.size()));
}

void CLinkLabelWindow::OpenLink() {
  m_visited = true;
  ui::Repaint(Handle());
  // Copies: the SDK and the shell may run a message loop, in which the field can go.
  const HWND window = Handle();
  const HelpLink link = m_link;
  const auto handler = m_handler;
  VARIANT_BOOL allowed = 1;
  // Only a successful call that answers no stops the help; when the call itself fails, the help
  // still opens. The label already counts as visited in either case.
  if (!handler || (SUCCEEDED(handler->CanShowHelp(&allowed)) && !allowed)) return;
  ShellExecuteW(window, L"open", link.file.c_str(), link.parameters.c_str(), L"", SW_SHOWNORMAL);
}

}  // namespace dispbase
