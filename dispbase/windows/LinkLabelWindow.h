// A static item of a dialog that paints its own text and, where there is help, is a link to it.
#pragma once

#include <string>

#include "dispbase/accessor/HelpLink.h"
#include "interfaces/Sdk.h"
#include "platform/ui/Window.h"

namespace dispbase {

// Sent to the dialog with the parameters of a WM_MOUSEMOVE over the link, which it would not see otherwise.
inline constexpr UINT kLinkMouseMove = 3024;

class CLinkLabelWindow : public ui::Window {
 public:
  // Without a file or without parameters the label is plain text, and disabled. The handler may veto a click;
  // without one nothing is started.
  void SetLink(const HelpLink& link, IUnknown* handlerSource);
  // For the present link or plain text; the next SetLink chooses the normal colour anew.
  void SetColors(COLORREF normal, COLORREF visited);

  const std::wstring& Text() const { return m_text; }
  HFONT Font() const { return m_font; }

 protected:
  ui::Result OnMessage(const ui::Message& message) override;
  void Show(const std::wstring& text, HFONT font);
  // The text that the window has already, before it is first shown.
  void Adopt(const std::wstring& text, HFONT font) {
    m_text = text;
    m_font = font;
  }

 private:
  static constexpr COLORREF kLinkColor = RGB(0, 0, 255);
  static constexpr COLORREF kVisitedColor = RGB(0, 0, 128);

  void Paint();
  void OpenLink();

  std::wstring m_text;
  HFONT m_font = nullptr;
  COLORREF m_normalColor = GetSysColor(COLOR_WINDOWTEXT);
  COLORREF m_visitedColor = kVisitedColor;
  bool m_visited = false;
  HelpLink m_link;
  com::Ptr<ISDKLinkHandler> m_handler;
};

}  // namespace dispbase
