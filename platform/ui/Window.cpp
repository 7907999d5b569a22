#include "platform/ui/Window.h"

#include <mutex>
#include <string_view>
#include <unordered_map>

namespace ui {
namespace {

struct Binding {
  Window* object = nullptr;  // null once the object has gone while another subclass lay above ours
  WNDPROC previous = nullptr;
  bool defaultFrame = false;  // the previous procedure leaves the frame to the system's default
};

// Window properties would do as well, but cost a system call for each message.
// Locked, since an application may run frames in several apartments.
class Bindings {
 public:
  std::optional<Binding> Find(HWND window) {
    const std::lock_guard lock(*this);
    const auto found = m_bindings.find(window);
    return found == m_bindings.end() ? std::nullopt : std::optional(found->second);
  }
  void Set(HWND window, Binding binding) {
    const std::lock_guard lock(*this);
    m_bindings[window] = binding;
  }
  void Erase(HWND window) {
    const std::lock_guard lock(*this);
    m_bindings.erase(window);
  }

  void lock() { AcquireSRWLockExclusive(&m_lock); }
  void unlock() { ReleaseSRWLockExclusive(&m_lock); }

 private:
  SRWLOCK m_lock = SRWLOCK_INIT;
  std::unordered_map<HWND, Binding> m_bindings;
};

// Constructed before, and so destroyed after, every other static that may hold a window.
[[gnu::init_priority(101)]] Bindings g_bindings;

// Whether the window's own procedure lets the system's default answer WM_NCCALCSIZE: that of a class of
// ours, of a static or of a dialog. Buttons would qualify too, but their class asks for a full redraw.
bool LeavesFrameToDefault(HWND window, WNDPROC previous) {
  if (previous == DefWindowProcW) return true;
  wchar_t name[8] = {};
  GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return std::wstring_view(name) == L"Static" || std::wstring_view(name) == L"#32770";
}

// A child without border, edge or scroll bar has the client area of its whole window. The system's default
// answer reads the non-client metrics first, which under Wine selects several fonts, for each move and
// resize; a display moves hundreds of its windows when it lays itself out.
std::optional<LRESULT> FramelessClientArea(HWND window) {
  constexpr DWORD kFrame = WS_BORDER | WS_DLGFRAME | WS_THICKFRAME | WS_VSCROLL | WS_HSCROLL | WS_MINIMIZE;
  constexpr DWORD kEdges = WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME;
  const DWORD style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
  if (!(style & WS_CHILD) || (style & kFrame) || (exStyle & kEdges)) return std::nullopt;
  // Such a class would have the default answer ask for a full redraw.
  if (GetClassLongW(window, GCL_STYLE) & (CS_HREDRAW | CS_VREDRAW)) return std::nullopt;
  return 0;
}

WNDPROC SetProcedure(HWND window, WNDPROC procedure) {
  return reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

}  // namespace

Window::~Window() { LetGo(); }

LRESULT Window::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
  return m_window ? SendMessageW(m_window, message, wParam, lParam) : 0;
}

bool Window::Create(const CreateOptions& options) {
  LetGo();
  const RECT& rect = options.rect;
  return Adopt(CreateWindowExW(options.exStyle, options.className, options.text, options.style, rect.left,
                               rect.top, Width(rect), Height(rect), options.parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(options.id)), com::ThisModule(),
                               nullptr));
}

bool Window::Adopt(HWND window) {
  if (!Subclass(window)) return false;
  m_ownsWindow = true;
  return true;
}

bool Window::Subclass(HWND window) {
  if (!window) return false;
  if (window == m_window) return true;
  const std::optional<Binding> earlier = g_bindings.Find(window);
  if (earlier && earlier->object) return false;
  LetGo();
  const WNDPROC previous = earlier ? earlier->previous : SetProcedure(window, Procedure);
  if (!previous) return false;
  g_bindings.Set(window,
                 {this, previous, earlier ? earlier->defaultFrame : LeavesFrameToDefault(window, previous)});
  m_window = window;
  return true;
}

void Window::Destroy() {
  if (m_window) DestroyWindow(m_window);
}

void Window::Unsubclass() {
  const HWND window = std::exchange(m_window, nullptr);
  m_ownsWindow = false;
  const std::optional<Binding> binding = g_bindings.Find(window);
  if (!binding) return;
  if (GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(Procedure)) {
    SetProcedure(window, binding->previous);
    g_bindings.Erase(window);
  } else {
    g_bindings.Set(window, {nullptr, binding->previous, binding->defaultFrame});
  }
}

// Unbinds first: this runs in the destructor, when the handlers of a derived class are gone.
void Window::LetGo() {
  const HWND owned = m_ownsWindow ? m_window : nullptr;
  if (m_window) Unsubclass();
  if (owned) DestroyWindow(owned);
}

LRESULT Window::Default(const Message& message) {
  const std::optional<Binding> binding = g_bindings.Find(m_window);
  return binding ? CallWindowProcW(binding->previous, m_window, message.id, message.wParam, message.lParam)
                 : 0;
}

LRESULT CALLBACK Window::Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept {
  const std::optional<Binding> binding = g_bindings.Find(window);
  if (!binding) return DefWindowProcW(window, id, wParam, lParam);

  com::Ptr<IUnknown> alive;
  Result result;
  if (Window* object = binding->object) {
    if (object->m_owner) alive = object->m_owner->KeepAlive();
    com::Guard([&] { result = object->OnMessage({id, wParam, lParam}); });
  }

  // The handler may have ended the window or the object, so only the table can tell what is left.
  const std::optional<Binding> left = g_bindings.Find(window);
  if (id == WM_NCDESTROY) {
    if (left && left->object) {
      left->object->m_window = nullptr;
      left->object->m_ownsWindow = false;
    }
    g_bindings.Erase(window);
  } else if (result || (!left && !IsWindow(window))) {
    return result.value_or(0);
  } else if (id == WM_NCCALCSIZE && binding->defaultFrame) {
    if (const auto frameless = FramelessClientArea(window)) return *frameless;
  }
  return CallWindowProcW(binding->previous, window, id, wParam, lParam);
}

}  // namespace ui
