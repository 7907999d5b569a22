// A window class of this module. Keep it in a static, so that it is unregistered when the module unloads.
#pragma once

#include <windows.h>

namespace ui {

class WindowClass {
 public:
  // `background` is a system colour such as COLOR_BTNFACE, or kNoBackground.
  static constexpr int kNoBackground = -1;
  explicit WindowClass(const wchar_t* name, int background = kNoBackground, UINT style = 0);
  WindowClass(const WindowClass&) = delete;
  ~WindowClass();

  const wchar_t* Name() const { return m_name; }

 private:
  const wchar_t* m_name;
};

}  // namespace ui
