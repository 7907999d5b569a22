// Everything that the controls send to the frame's command window. The numbers that a type library
// publishes are declared in its IDL; the rest are here.
#pragma once

#include "interfaces/KxMessages.h"
#include "interfaces/MenuBar.h"
#include "interfaces/Navigation.h"
#include "interfaces/Toolbar.h"

// Posted by the display navigation bar, with the parameters of WM_MOUSEWHEEL.
inline constexpr UINT WM_KX_FORWARD_MOUSEWHEEL = 1546;
// A field was clicked: the MDI child window around the frame is to become the active one.
inline constexpr UINT WM_KX_ACTIVATE_MDICHILD = 1570;

// A window property of a field's control while it has an item of the SDK begun. Its display rebuilds such a
// field only from the message loop: the report that asks for that may have come inside one of the field's
// calls into the SDK, and the rebuild ends the item.
inline constexpr wchar_t kItemBegunProperty[] = L"ZOLMARETGui.ItemBegun";

// The frame's command window counts the calls between the SDK and the frame, its controls and its bars that
// are under way, in either direction: each is begun and ended with a message sent to it, and it answers the
// number. The SDK may let input and reports through inside one, and what they would change in the SDK's menus
// and items waits for the end of the last; that end is posted as kSdkCallsEnded to whoever waits.
inline constexpr UINT kSdkCallsEnded = WM_APP + 0x3B58;
inline constexpr UINT kSdkCallBegun = WM_APP + 0x3B59;
inline constexpr UINT kSdkCallEnded = WM_APP + 0x3B5A;
inline constexpr UINT kSdkCallsUnderWay = WM_APP + 0x3B5B;

// A window property of the frame's command window: how many of its fields hold input that their display is
// not to be left without, a write that the device has not answered yet or what is to follow one. The end of
// the last is posted as kInputsEnded.
inline constexpr wchar_t kInputsPendingProperty[] = L"ZOLMARETGui.InputsPending";
inline constexpr UINT kInputsEnded = WM_APP + 0x3B5C;

// Each its own, and below the numbers that RegisterWindowMessage hands out from 0xC000 on, which another
// program in the process may have been given.
static_assert(kSdkCallsEnded < kSdkCallBegun && kSdkCallBegun < kSdkCallEnded &&
              kSdkCallEnded < kSdkCallsUnderWay && kSdkCallsUnderWay < kInputsEnded);
static_assert(kSdkCallsEnded >= WM_APP && kInputsEnded < 0xC000);

// IDs of WM_COMMAND, in the whole wParam. A toggle carries its new state in bit 0 of lParam.
namespace command {
enum Id : UINT {
  kMenuAction = 1024,  // a dialog-box or function item of the menu bar; the frame ignores it
  kAbout = 32769,
  kToggleTree = 32771,
  kHideTree = 32772,
  kGoBack = 32778,
  kGoLast = 32779,
  kGoForward = 32780,
  kGoStart = 32781,
  kGoHome = 32782,
  kToggleHeader = 32783,
  kTogglePictures = 32784,
  kUiHelp = 32785,
  kPrint = 57607,
  kDeviceHelp = 57670,
};
}  // namespace command
