// An enumeration that cannot be changed, as the text of its present item.
#pragma once

#include "displays/enum/presentations/Presentation.h"

namespace displays {

class TextPresentation : public Presentation {
 public:
  explicit TextPresentation(const Site& site);

  bool Show(std::optional<long> value) override;
  std::optional<long> Chosen() const override { return std::nullopt; }
  void Place(dispbase::Span span) override { dispbase::PlaceInSpan(m_text.Handle(), span); }
  int Bottom() const override { return ui::RectInParent(m_text.Handle()).bottom; }

 private:
  ui::Window m_text;
};

}  // namespace displays
