// An enumeration as a list box. Moving through a list is no choice yet, so it always waits for Enter.
#pragma once

#include "dispbase/writing/EnterAsTab.h"
#include "displays/enum/presentations/Presentation.h"

namespace displays {

class ListPresentation : public Presentation {
 public:
  explicit ListPresentation(const Site& site);

  bool Show(std::optional<long> value) override;
  std::optional<long> Chosen() const override;
  void Place(dispbase::Span span) override;
  int Bottom() const override;
  void OnCommand(UINT code, HWND window) override;

 private:
  void OnItemsChanged() override;
  // A list box is made at its first place, with the size, the items and the mark that it would have by then:
  // each move of one costs as much as a good part of making it.
  ui::CreateOptions Options(dispbase::Span span) const;
  // Sized for its items before it gets them, so that its scroll bar does not come and go while it fills.
  RECT Fitted(const RECT& rect) const;

  dispbase::CEnterAsTab m_list;
  int m_marked = kNone;  // until the list box is made
};

}  // namespace displays
