#include "frame/input/Keyboard.h"

#include "frame/input/TabOrder.h"
#include "platform/ScopedValue.h"

namespace frame {
namespace {

bool IsButton(HWND window) { return ui::ClassName(window) == L"Button"; }

// The tree and the display dialog take the keys that move in them as WM_CHAR, and say so when they use one.
bool OfferKey(HWND window, const MSG& message) {
  return SendMessageW(window, WM_CHAR, message.wParam, message.lParam) != 0;
}

// The dialog manager searches from the window with the focus until it is back there. It never comes back to a
// window that can hold controls, even one that holds none yet, nor to one in a hidden or disabled pane, and
// would search for ever. So it may from a static window, which gets the focus when nothing else can take it.
bool OfferToDialogManager(HWND dialog, MSG& message) {
  bool reachable = !(ui::ExStyle(message.hwnd) & WS_EX_CONTROLPARENT);
  if (SendMessageW(message.hwnd, WM_GETDLGCODE, 0, 0) & DLGC_STATIC) reachable = false;
  for (HWND window = message.hwnd; reachable && IsChild(dialog, window); window = GetParent(window)) {
    reachable = (ui::Style(window) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
  }
  if (reachable) return IsDialogMessageW(dialog, &message);
  // Consumed in any case, or the container's dialog manager would do the same.
  if (IsWindowVisible(message.hwnd)) DispatchMessageW(&message);
  return true;
}

}  // namespace

bool Keyboard::PreTranslate(MSG& message) {
  switch (message.message) {
    case WM_KEYDOWN: return OnKeyDown(message);
    case WM_CHAR:
      return SendMessageW(message.hwnd, WM_GETDLGCODE, 0, 0) &&
             OfferToDialogManager(m_frame.Handle(), message);
    default:
      return message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST &&
             m_panes.menuBar.ForwardAccelerator(message);
  }
}

bool Keyboard::OnKeyDown(MSG& message) {
  switch (message.wParam) {
    case VK_CANCEL:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_EXECUTE: return false;
    case VK_TAB: return GetKeyState(VK_CONTROL) >= 0 && OnTab(GetKeyState(VK_SHIFT) < 0);
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_MULTIPLY:
    case VK_ADD:
    case VK_SUBTRACT: return OnNavigationKey(message);
    default: return m_panes.menuBar.ForwardAccelerator(message);
  }
}

bool Keyboard::OnNavigationKey(MSG& message) {
  const HWND focus = GetFocus();
  const HWND parent = GetParent(focus);
  if (IsChild(m_frame.Handle(), parent)) {
    if (OfferKey(parent, message)) return true;
    const HWND display = m_panes.displays.CurrentControlWindow();
    if (!ui::Contains(display, focus)) {
      FocusTree();
    } else if (display != parent && OfferKey(display, message)) {
      return true;
    }
  }
  return OfferToDialogManager(m_frame.Handle(), message);
}

bool Keyboard::OnTab(bool backwards) {
  const HWND focus = GetFocus();
  if (!ui::Contains(m_frame.Handle(), focus)) return false;
  if (ui::Contains(m_panes.displays.CurrentControlWindow(), focus)) return OnTabInDisplay(focus, backwards);
  if (focus == m_panes.navigation.TreeWindow()) return OnTabInTree(focus, backwards);
  return !backwards && (FocusTree() || OnTabInTree(focus, false));
}

bool Keyboard::OnTabInDisplay(HWND focus, bool backwards) {
  const bool isModule = m_panes.displays.CurrentModule() != nullptr;
  if (const HWND next = TabOrder{m_panes.displays.CurrentControlWindow(), isModule}.Next(focus, backwards)) {
    MoveFocus(focus, next);
    return true;
  }
  if (isModule) return false;
  if (backwards) return FocusTree();
  MoveFocus(focus, nullptr);
  m_lastActive = nullptr;  // the next round begins in the tree again
  return false;
}

bool Keyboard::OnTabInTree(HWND tree, bool backwards) {
  if (backwards) {
    // In a container that gives the frame a window of its own there is no sibling, and the move is its to
    // make.
    const HWND first = GetWindow(m_frame.Handle(), GW_HWNDFIRST);
    if (first == m_frame.Handle()) return false;
    SetFocus(first);
    return true;
  }
  const HWND first = TabOrder{m_panes.displays.CurrentControlWindow()}.First();
  if (first) MoveFocus(tree, first);
  return first != nullptr;
}

// Null while it is switched off.
HWND Keyboard::Tree() const {
  return IsWindowEnabled(m_panes.navigation.Handle()) ? m_panes.navigation.TreeWindow() : nullptr;
}

bool Keyboard::FocusTree() {
  const HWND tree = Tree();
  if (!tree) return false;
  m_lastActive = tree;
  SetFocus(tree);
  return true;
}

bool Keyboard::RestoreFocus() {
  // The window may have gone with its display, or be hidden with it.
  if (!IsChild(m_frame.Handle(), m_lastActive) || !IsWindowVisible(m_lastActive)) return FocusTree();
  MoveFocus(nullptr, m_lastActive);
  return true;
}

void Keyboard::MoveFocus(HWND from, HWND to) {
  const ScopedValue moving(m_movingFocus, true);
  if (IsButton(from)) {
    SendMessageW(from, WM_KILLFOCUS, 0, 0);
    SetFocus(GetParent(from));
  }
  if (IsButton(to)) {
    SetFocus(to);
  } else if (to) {
    m_frame.Send(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(to), TRUE);
  }
}

}  // namespace frame
