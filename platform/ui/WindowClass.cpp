#include "platform/ui/WindowClass.h"

#include "platform/com/Module.h"

namespace ui {

WindowClass::WindowClass(const wchar_t* name, int background, UINT style) : m_name(name) {
  WNDCLASSW description{};
  description.style = style;
  description.lpfnWndProc = DefWindowProcW;
  description.hInstance = com::ThisModule();
  description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  description.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(background + 1));
  description.lpszClassName = name;
  RegisterClassW(&description);
}

WindowClass::~WindowClass() { UnregisterClassW(m_name, com::ThisModule()); }

}  // namespace ui
