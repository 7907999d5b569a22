// What radio buttons and check boxes have in common: one button for each item, one below the other.
#pragma once

#include <memory>

#include "displays/enum/buttons/DtmRadioCtrl.h"
#include "displays/enum/presentations/Presentation.h"

namespace displays {

class ButtonGroup : public Presentation {
 public:
  void Place(dispbase::Span span) override;
  int Bottom() const override;
  void OnCommand(UINT code, HWND window) override;
  bool OnChar(wchar_t character) override;
  void Disconnect() override { SetItems({}); }

 protected:
  ButtonGroup(const Site& site, DWORD kind) : Presentation(site), m_kind(kind), m_firstRow(site.row) {}

  virtual void OnClick(int /*index*/) { m_site.listener.OnClicked(); }
  // An arrow key: -1 is up, 1 is down.
  virtual void Step(int direction) = 0;

  // The buttons are made at the first place, in their column: each move of a button costs about as much as
  // making it. Until then what they are to show is kept, and shown when they are made.
  bool AreMade() const { return m_made; }
  void Keep(std::optional<long> value) { m_kept = value; }
  std::optional<long> Kept() const { return m_kept.value_or(std::nullopt); }

  CDtmRadioCtrlT& ButtonAt(int index) const { return *m_buttons[index]; }
  int IndexOfWindow(HWND window) const;
  // Stops at either end.
  int Neighbour(int index, int direction) const;

 private:
  void OnItemsChanged() override;
  RECT Row(int index) const;

  const DWORD m_kind;
  RECT m_firstRow;
  bool m_made = false;
  std::optional<std::optional<long>> m_kept;  // a value given to Show before the buttons were made
  std::vector<std::unique_ptr<CDtmRadioCtrlT>> m_buttons;
};

}  // namespace displays
