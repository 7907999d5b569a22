// The object behind a window: one that it creates and owns, or an existing one that it subclasses.
//
// Either may end at any time, also inside a handler. When the window goes, Handle() becomes null. When the
// object goes, so does a window that it created; a subclassed one gets its own procedure back. An exception
// that leaves a handler is stopped, and the message counts as unhandled.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/com/Object.h"
#include "platform/ui/WindowFunctions.h"

namespace ui {

struct Message {
  UINT id;
  WPARAM wParam;
  LPARAM lParam;
};

// A handler's answer, or nothing to let the next one try:  if (auto result = m_panels.OnMessage(m)) return
// result;
using Result = std::optional<LRESULT>;
inline constexpr std::nullopt_t kUnhandled = std::nullopt;

struct CreateOptions {
  const wchar_t* className;  // a system class, or WindowClass::Name()
  HWND parent = nullptr;
  DWORD style = WS_CHILD | WS_VISIBLE;
  DWORD exStyle = 0;
  RECT rect = {};
  const wchar_t* text = L"";
  int id = 0;
};

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  HWND Handle() const { return m_window; }
  // SendMessage; 0 without a window.
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

  // Replaces the present window, if any. Handlers see the messages from after the creation on.
  bool Create(const CreateOptions& options);
  bool Subclass(HWND window);
  // Destroys the window, whoever created it.
  void Destroy();
  // Lets go of a subclassed window.
  void Unsubclass();

  // For a window that is part of a COM object whose last reference a handler might release.
  void KeepAliveDuringMessages(com::ObjectRoot& owner) { m_owner = &owner; }

 protected:
  virtual Result OnMessage(const Message&) { return kUnhandled; }
  // What the window does with an unhandled message, for a handler that wants to act afterwards.
  LRESULT Default(const Message& message);

  // Subclasses a window that is to be destroyed with the object.
  bool Adopt(HWND window);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept;
  void LetGo();

  HWND m_window = nullptr;
  bool m_ownsWindow = false;
  com::ObjectRoot* m_owner = nullptr;
};

}  // namespace ui
