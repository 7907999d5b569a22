// One display at work: its fields, and the order in which they are changed.
//
// Any call into a control or the SDK can come back as a report, a rebuild or Disconnect. So whoever comes in
// only notes what is to be done, and the outermost call does it, one step after the other, before it returns.
// No field, control or observer is therefore released while a caller further up the stack is using it.
#pragma once

#include "displaydlg/DisplayBuilder.h"
#include "displaydlg/view/DisplayView.h"
#include "platform/com/Variant.h"

namespace displaydlg {

class LiveDisplay {
 public:
  LiveDisplay(const ui::Window& window, IBaseDisplayDlg* container) : m_context{window, container} {}

  // Runs `body`, which may call out, and then what has been noted. Gives the body's result.
  template <class Body>
  HRESULT Work(Body&& body) {
    const bool outermost = !std::exchange(m_working, true);
    const HRESULT result = com::Guard(std::forward<Body>(body));
    if (outermost) Settle();
    return result;
  }

  // The window message that asks for the rebuild of a field that has an item begun, which waits for the
  // message loop (kItemBegunProperty).
  static constexpr UINT kRefreshFocused = WM_APP + 1;
  void RefreshFocused() {
    m_focusedAsked = false;
    m_pending.focused = true;
  }

  // These do their work at once and give its result. Inside other work they give S_FALSE, and it follows.
  HRESULT Initialize(DisplayLinks links, DisplayType type);
  HRESULT LayoutDisplay();

  // These note their work, so they belong inside Work. Disconnect ends every registration at once, since the
  // SDK is to hear nothing more of the display once it has returned; only the release waits.
  void Disconnect();
  void RequestLayout() { m_pending.layout = true; }
  void SetMenuReport(const VARIANT& report);
  void SetType(long sdkType, long index);

  DisplayContext& Context() { return m_context; }
  const FieldList& Fields() const { return m_fields; }
  DisplayView& View() { return m_view; }
  FocusMemory& Focus() { return m_focus; }

 private:
  struct Pending {
    bool disconnect = false;
    bool build = false;
    std::optional<com::Variant> report;  // each tells the whole menu, so the latest is enough
    bool layout = false;
    bool focused = false;
  };
  struct Outcome {
    HRESULT build = S_OK;
    HRESULT layout = S_FALSE;
    int layouts = 0;
  };

  Outcome Settle() noexcept;
  bool DoNextStep(Outcome& outcome);
  // True when a field has changed.
  bool RefreshFields();
  void Release();

  DisplayContext m_context;
  FieldList m_fields{m_context};
  Placeholders m_placeholders{m_context};
  DisplayBuilder m_builder{m_context, m_fields, m_placeholders};
  DisplayView m_view{m_context, m_fields};
  FocusMemory m_focus;
  Pending m_pending;
  bool m_working = false;
  bool m_focusedAsked = false;  // kRefreshFocused is on its way
};

}  // namespace displaydlg
