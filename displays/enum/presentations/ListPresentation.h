// An enumeration as a list box. Moving through a list is no choice yet, so it always waits for Enter.
#pragma once

#include "dispbase/writing/EnterAsTab.h"
#include "displays/enum/presentations/Presentation.h"

namespace displays {

class ListPresentation : public Presentation {
 public:
  explicit ListPresentation(const Site& site);

  bool Show(std::optional<long> value) override;
  std::optional<long> Chosen() const override { return ValueAt(m_list.Send(LB_GETCURSEL)); }
  void Place(dispbase::Span span) override { dispbase::PlaceInSpan(m_list.Handle(), span); }
  int Bottom() const override;
  void OnCommand(UINT code, HWND window) override;

 private:
  void OnItemsChanged() override;

  dispbase::CEnterAsTab m_list;
};

}  // namespace displays
