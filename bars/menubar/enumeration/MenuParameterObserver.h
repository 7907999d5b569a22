// Keeps an enumeration popup in step with its variable, and writes the value of the entry that is chosen.
// Whoever calls it holds a reference, since a call to the SDK may rebuild the menu bar.
#pragma once

#include <array>

#include "bars/menubar/enumeration/EnumPopupState.h"
#include "bars/menubar/strip/MenuStrip.h"
#include "dispbase/observer/CallbackObserver.h"

namespace menubar {

// Where the popup stands, and the ID of its variable's first item.
struct PopupPlace {
  HMENU parent;
  int position;
  UINT firstCommand;
};

class MenuParameterObserver {
 public:
  // A notification's ID is that of the observer times this, plus its Binding.
  static constexpr long kIdsPerObserver = 128;

  MenuParameterObserver(MenuStrip& strip, PopupPlace place, MenubarItemRow row, IGuiXmlModel& model);

  const std::vector<dispbase::EnumItem>& AllItems() const { return m_state.AllItems(); }

  // Registers, switched off. The notifications go to `sink`, which hands them to OnChange.
  void Start(size_t index, const com::Ptr<ISDKManager>& manager, int channel, IUnknown* sink);
  void SwitchOn();
  // A write under way goes on.
  void Disconnect();
  // For the frame's Shutdown: a write that is under way ends at once, innermost first, and then calls nothing
  // more.
  void EndWrite();

  void OnChange(Binding binding, const VARIANT& value);
  void SetWritable(bool writable);
  // Writes nothing unless the popup offers that value now.
  void Write(long value);

 private:
  // The SDK's objects of a write, which a Shutdown inside one of its calls may have to end.
  struct OpenWrite {
    com::Ptr<ISDKDDProcessing> processing;
    com::Ptr<IUnknown> menu;
    com::Ptr<IUnknown> variable;
    bool begun = false;
  };

  void Rebuild();

  MenuStrip& m_strip;
  PopupPlace m_place;
  MenubarItemRow m_row;
  EnumPopupState m_state;
  bool m_writable = true;
  com::Ptr<ISDKManager> m_manager;  // held while observing
  int m_channel = dispbase::kOfflineChannel;
  std::array<dispbase::CallbackObserver, kBindingCount> m_bindings;  // by Binding
  std::shared_ptr<OpenWrite> m_write;                                // while its menu is entered
};

}  // namespace menubar
