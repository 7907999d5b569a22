// An enumeration that cannot be changed, as the text of its present item.
#pragma once

#include "displays/enum/presentations/Presentation.h"

namespace displays {

class TextPresentation : public Presentation {
 public:
  explicit TextPresentation(const Site& site);

  bool Show(std::optional<long> value) override;
  std::optional<long> Chosen() const override { return std::nullopt; }
  bool Place(int left, int width) override { return PlaceChild(m_text, left, width); }
  int Bottom() const override { return m_site.row.bottom; }

 private:
  ui::Window m_text;
};

}  // namespace displays
