// Measures and draws the labels of owner-drawn popups: centred on the button face, and raised under the
// mouse.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/ui/Handles.h"

namespace menubar {

// "&File && more" shows as "File & more".
std::wstring WithoutMnemonics(std::wstring_view label);

class LabelPainter {
 public:
  // The label is forgotten once its popup is destroyed.
  void SetLabel(HMENU popup, const std::wstring& label);

  void Measure(MEASUREITEMSTRUCT& item, int height) const;
  void Draw(const DRAWITEMSTRUCT& item, bool onBar);
  // The items of the bar may have moved or gone.
  void ForgetPlaces() { m_lastOnBar.reset(); }

 private:
  struct Item {
    UINT id;
    RECT rect;
    bool grayed;
  };

  std::wstring LabelOf(UINT itemId) const;
  void DrawFlat(HDC dc, const Item& item) const;

  std::map<HMENU, std::wstring> m_labels;
  // Drawn again with the next one, which takes its raised frame away.
  std::optional<Item> m_lastOnBar;
};

}  // namespace menubar
