// One way to show an enumeration and to let the user choose from it. A presentation owns its windows and
// knows nothing of the device; it tells its listener what the user does.
#pragma once

#include <optional>
#include <vector>

#include "dispbase/accessor/EnumItemList.h"
#include "dispbase/control/ParameterCtrl.h"
#include "platform/ui/Window.h"

namespace displays {

class Presentation {
 public:
  class Listener {
   public:
    // The user's attention has come to this control, which may lie in an inactive MDI child window.
    virtual void OnActivated() = 0;
    virtual void OnFocusGained(HWND window) = 0;
    virtual void OnFocusLost() = 0;
    // The user looks through the items, but has not changed anything.
    virtual void OnBrowsing() = 0;
    // Another item is marked; only Enter makes that a choice.
    virtual void OnMarked() = 0;
    // An item is chosen; without confirmation that is all it takes.
    virtual void OnChosen() = 0;
    // The same by a button, which can be clicked without having had the focus.
    virtual void OnClicked() = 0;

   protected:
    ~Listener() = default;
  };

  struct Site {
    Listener& listener;
    HWND dialog;
    HFONT font;
    RECT row;  // of a closed combo box; taller presentations grow downwards from it
    bool writable;
    dispbase::IntegerWidth width;  // of the variable, at which items and values are compared
  };

  explicit Presentation(const Site& site) : m_site(site) {}
  virtual ~Presentation() = default;

  // What is marked afterwards is up to the next Show.
  void SetItems(std::vector<dispbase::EnumItem> items);
  const std::vector<dispbase::EnumItem>& Items() const { return m_items; }
  // Marks what the value stands for, and nothing without one. False when no item stands for it.
  virtual bool Show(std::optional<long> value) = 0;
  // The latest value that the device has reported, also one that a selection does not show; nothing for an
  // empty one or one that the type does not hold.
  virtual void SetDeviceValue(std::optional<long> /*value*/) {}
  // The value that the marks stand for.
  virtual std::optional<long> Chosen() const = 0;
  // Whether the value could be chosen from these items.
  virtual bool IsOffered(long value, const std::vector<dispbase::EnumItem>& items) const;

  // Moves the windows to the value column.
  virtual void Place(dispbase::Span span) = 0;
  virtual int Bottom() const = 0;

  // A notification from one of the dialog's children.
  virtual void OnCommand(UINT /*code*/, HWND /*window*/) {}
  // A letter, or an arrow key, which the frame sends as a character. True when it is used up.
  virtual bool OnChar(wchar_t) { return false; }
  virtual void Disconnect() {}

 protected:
  // The positions of Win32's lists are ints, with -1 for none.
  static constexpr int kNone = -1;

  virtual void OnItemsChanged() {}

  int Count() const { return static_cast<int>(m_items.size()); }
  // The first item with that value.
  int IndexOf(std::optional<long> value) const;
  bool Matches(const dispbase::EnumItem& item, long value) const {
    return dispbase::SameAtWidth(item.value, value, m_site.width);
  }
  // The item's bits at the variable's width; none when the width cannot hold its value.
  std::optional<long> BitsOf(const dispbase::EnumItem& item) const {
    return dispbase::AtWidth(item.value, m_site.width);
  }
  std::optional<long> ValueAt(LRESULT index) const;

  void CreateChild(ui::Window& window, ui::CreateOptions options) const;
  // What only the system knows of a window of this kind and height in the site's font. A window is made to
  // be asked, once for each of them.
  int AskOnce(ui::CreateOptions options, int (*question)(HWND)) const;

  // A box that was just made has nothing to reset, and each reset has it repainted.
  struct ListMessages {
    UINT reset, add, setData;
  };
  // Puts the items into a list box or a combo box; without a reset, into an empty one.
  void Fill(const ui::Window& list, const ListMessages& messages) const;

  const Site m_site;

 private:
  std::vector<dispbase::EnumItem> m_items;
};

}  // namespace displays
