#include "displays/enum/buttons/DtmRadioCtrl.h"

#include "dispbase/windows/StaticItem.h"
#include "dispbase/writing/ValueWindow.h"
#include "displays/enum/ItemWidth.h"

namespace displays {
namespace {

constexpr POINT kCaptionOffset = {20, 3};

RECT CaptionRect(RECT button) {
  OffsetRect(&button, kCaptionOffset.x, kCaptionOffset.y);
  button.right -= RoomBesideItemText();
  return button;
}

}  // namespace

CDtmRadioCtrlT::CDtmRadioCtrlT(HWND parent, const RECT& rect, DWORD kind, HFONT font, bool readOnly,
                               const std::wstring& text) {
  // Made with its text, which costs less than setting it afterwards.
  const std::wstring shown = dispbase::WithLiteralAmpersands(text);
  // The caption comes first, so that it lies above the button.
  if (readOnly) {
    dispbase::CreateValueWindow(m_caption,
                                {.className = L"Static",
                                 .parent = parent,
                                 .style = SS_LEFTNOWORDWRAP,
                                 .rect = CaptionRect(rect),
                                 .text = shown.c_str()},
                                font);
  }
  const DWORD access = readOnly ? WS_DISABLED | WS_CLIPSIBLINGS : WS_TABSTOP;
  dispbase::CreateValueWindow(*this,
                              {.className = L"Button",
                               .parent = parent,
                               .style = kind | access,
                               .rect = rect,
                               .text = readOnly ? L"" : shown.c_str()},
                              font);
}

void CDtmRadioCtrlT::SetText(const std::wstring& text) {
  dispbase::SetTextWithLiteralAmpersands(m_caption.Handle() ? m_caption.Handle() : Handle(), text);
}

void CDtmRadioCtrlT::Place(const RECT& rect) {
  ui::Move(Handle(), rect);
  if (m_caption.Handle()) ui::Move(m_caption.Handle(), CaptionRect(rect));
}

ui::Result CDtmRadioCtrlT::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_SETFOCUS:
      m_gainingFocus = true;
      Default(message);
      m_gainingFocus = false;
      TellParent(WM_COMMAND, MAKEWPARAM(0, BN_SETFOCUS), reinterpret_cast<LPARAM>(Handle()));
      return 0;
    case WM_KILLFOCUS: TellParent(WM_KILLFOCUS, message.wParam, 0); return ui::kUnhandled;
    default: return CEnterAsTab::OnMessage(message);
  }
}

}  // namespace displays
