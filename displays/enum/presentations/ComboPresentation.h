// An enumeration as a drop-down list.
#pragma once

#include "dispbase/writing/EnterAsTab.h"
#include "displays/enum/presentations/Presentation.h"

namespace displays {

class ComboPresentation : public Presentation {
 public:
  // With `findsByLetter`, a typed letter marks the next item that begins with it.
  ComboPresentation(const Site& site, bool findsByLetter);

  bool Show(std::optional<long> value) override;
  std::optional<long> Chosen() const override;
  void Place(dispbase::Span span) override;
  int Bottom() const override;
  void OnCommand(UINT code, HWND window) override;
  bool OnChar(wchar_t character) override;

 private:
  // Reports letters too: the combo box's own search fails on the blank with which every item begins.
  class CEnumComboEnterAsTabT : public dispbase::CEnterAsTab {
   public:
    // What a notification sets off may destroy the combo box, whose procedure would then go on with freed
    // memory. So one that comes from inside that procedure is held back, and repeated when it has returned.
    bool HoldsBack(UINT code);

   private:
    bool Reports(wchar_t character) const override;
    ui::Result OnMessage(const ui::Message& message) override;
    LRESULT DefaultThenNotify(const ui::Message& message);

    bool m_insideDefault = false;
    std::vector<UINT> m_heldBack;
  };

  void OnItemsChanged() override;
  // A combo box that changes its width moves its drop-down list too, which costs more than making it. So it
  // is made at its first place, with the items and the mark that it would have by then.
  void Create(dispbase::Span span);

  CEnumComboEnterAsTabT m_combo;
  int m_marked = kNone;  // until the combo box is made
  const bool m_findsByLetter;
  bool m_closing = false;
};

}  // namespace displays
