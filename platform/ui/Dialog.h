// A child dialog from a template in this module's resources.
#pragma once

#include "platform/ui/Window.h"

namespace ui {

class Dialog : public Window {
 public:
  explicit Dialog(UINT templateId) : m_templateId(templateId) {}

  // Never takes the focus. Fails, leaving no window, when OnInitDialog throws.
  bool Create(HWND parent);
  HWND Item(int id) const { return GetDlgItem(Handle(), id); }
  // The size in pixels that the template gives the window.
  SIZE TemplateSize() const;

 protected:
  // The items exist, and the dialog is not shown yet.
  virtual void OnInitDialog() {}

 private:
  static INT_PTR CALLBACK Start(HWND window, UINT id, WPARAM, LPARAM lParam) noexcept;
  void Initialise(HWND window);

  UINT m_templateId;
  mutable std::optional<SIZE> m_templateSize;
  bool m_initialised = false;
};

}  // namespace ui
