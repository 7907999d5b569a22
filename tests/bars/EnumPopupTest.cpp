// The popups of the menu bar that show and write an enumeration variable.
#include "platform/ui/Drawing.h"
#include "tests/bars/MenubarFixture.h"

namespace bars_test {
namespace {

using sim::Fact;

std::string Choice(const std::string& variable) {
  return "<MENUBAR_VARIABLE MENUBAR_MENU_ID='Setup' MENUBAR_VARIABLE_ID='" + variable + "'/>";
}

// IDs count up from 1324 in the order of the description: the entries of Unit get 1324 to 1326,
// Open 1327 and those of Mode 1328 and 1329. m, mm and ft stand for 45, 49 and 44, so the value 49
// checks mm. Mode starts without a value or a list, which leaves its popup empty and grayed.
class EnumPopups : public MenubarFixture {
 protected:
  EnumPopups() {
    DescribeBar(Popup("Device", Popup("Units", Choice("Unit")) + Item("Open", "MODULE", "Main")) +
                Popup("More", Choice("Mode")));
    sdk->Set(L"Unit", 49L);
    sdk->Set(L"Unit", Fact::ValidItems, sim::ValidItems({45, 49, 44}));
    control->Initialize(nullptr, sdk->Unknown(), 2);
  }
  // The first popup on the bar.
  std::string Device() const { return Outline(GetSubMenu(GetMenu(Window()), 0)); }
  HMENU Units() const { return GetSubMenu(GetSubMenu(GetMenu(Window()), 0), 0); }
};

TEST_F(EnumPopups, APopupOpensOnlyWhileAllFourFactsAllowIt) {
  Load();
  EXPECT_EQ(Bar(), "*(*( m=1324  mm=1325+  ft=1326) Open=1327) *()!");
  EXPECT_THAT(sdk->Observed(L"Mode", sim::kOnline),
              ElementsAre(Fact::Validity, Fact::PopupState, Fact::ValidItems, Fact::Value));
  sdk->Set(L"Mode", Fact::ValidItems, sim::ValidItems({0, 1}));
  sdk->Send(L"Mode", Fact::Value, com::Variant());
  EXPECT_THAT(Bar(), testing::EndsWith(" *()!"));
  sdk->Set(L"Mode", 0L);
  EXPECT_THAT(Bar(), testing::EndsWith(" *( off=1328+  on=1329)"));

  // Either fact alone grays the popup at 0 but leaves its entries in place, and the command sent
  // meanwhile must not write the 45 of m.
  for (const Fact fact : {Fact::Validity, Fact::PopupState}) {
    sdk->Set(L"Unit", fact, 0L);
    EXPECT_EQ(Device(), "*( m=1324  mm=1325+  ft=1326)! Open=1327");
    Command(1324);
    sdk->Set(L"Unit", fact, 1L);
    EXPECT_EQ(Device(), "*( m=1324  mm=1325+  ft=1326) Open=1327");
  }
  EXPECT_THAT(sdk->TakeWrites(), IsEmpty());
}

// Two variables with four bindings each give eight Advise calls, and these must be complete before
// the first Activate. Disconnect takes the bindings back in the same order. What the fixture's
// constructor left in the journal is dropped first.
TEST_F(EnumPopups, EachRegistersItsFourBindingsInTurnAndAllAreSwitchedOnAfterTheBuild) {
  sdk->journal.TakeCalls();
  Load();
  const auto each = [](const char* operation) {
    std::vector<std::string> calls;
    for (const char* variable : {"Unit", "Mode"}) {
      for (const char* kind : {":5", ":14", ":8", ":1"})
        calls.push_back(std::string(operation) + " " + variable + kind);
    }
    return calls;
  };
  std::vector<std::string> expected = each("Advise");
  std::ranges::copy(each("Activate"), std::back_inserter(expected));
  EXPECT_EQ(sdk->journal.TakeCalls({"Advise", "Activate"}), expected);
  control->Disconnect();
  EXPECT_EQ(sdk->journal.TakeCalls({"Unadvise"}), each("Unadvise"));
}

TEST_F(EnumPopups, WhatChangesNothingLeavesThePopupAlone) {
  Load();
  // A rebuilt popup has a new handle, so the same handle afterwards shows that nothing was
  // rebuilt.
  const HMENU before = Units();
  sdk->Set(L"Unit", 49L);
  sdk->Send(L"Unit", Fact::Value, VARIANT{{{VT_NULL}}});
  sdk->Send(L"Unit", Fact::ValidItems, com::Variant(L"no list"));
  // IDs count the bindings from 0 in the order of registration: Unit has 0 to 3, with its value
  // last, and 4 is the first of Mode. 259 is 256 + 3 and would pass for Unit's value if it were
  // cut to a byte.
  for (const long id : {-1, 4, 259}) host.Control<ISDKObserverCallback>()->OnChange(id, com::Variant(45L));
  EXPECT_EQ(Units(), before);
  host.Control<ISDKObserverCallback>()->OnChange(3, com::Variant(45L));
  EXPECT_EQ(Outline(Units()), " m=1324+  mm=1325  ft=1326");
  EXPECT_FALSE(IsMenu(before));
}

// The SDK may hand the device's bits with either signedness, and an item of 32 bits is one pattern.
TEST_F(EnumPopups, AValueIsCheckedWhateverSignednessItsBitsArriveWith) {
  DescribeBar(Popup("Device", Choice("Wide")));
  control->Initialize(nullptr, sdk->Unknown(), 2);
  sdk->Set(L"Wide", Fact::ValidItems, sim::ValidItems({1, -1}));
  Load();
  // 4294967295 and -1 are both the pattern FFFFFFFF, and so is the item "all". The -1.0 is a
  // floating-point number and matches no entry, which leaves none checked and grays the popup.
  const struct {
    com::Variant value;
    const char* bar;
  } cases[] = {{com::Variant(4294967295UL), "*( low=1324  all=1325+)"},
               {com::Variant(-1L), "*( low=1324  all=1325+)"},
               {com::Variant(1UL), "*( low=1324+  all=1325)"},
               {com::Variant(-1.0), "*( low=1324  all=1325)!"}};
  for (const auto& [value, bar] : cases) {
    sdk->Send(L"Wide", Fact::Value, value);
    EXPECT_EQ(Bar(), bar) << value.vt;
  }
}

// Those of a narrow one at its width: the 255 of 8 bits may come sign-extended.
TEST_F(EnumPopups, AValueIsReadAtTheWidthOfItsVariable) {
  DescribeBar(Popup("Device", Choice("Narrow")));
  control->Initialize(nullptr, sdk->Unknown(), 2);
  sdk->Set(L"Narrow", Fact::ValidItems, sim::ValidItems({1, 255}));
  Load();
  // 255 in 8 bits is FF, which becomes -1 when its sign is extended, so -1 checks "top". 511 is
  // 1FF: its low byte is FF as well, but the value does not fit in 8 bits and must not be cut down
  // to a match.
  const struct {
    com::Variant value;
    const char* bar;
  } cases[] = {{com::Variant(-1L), "*( one=1324  top=1325+)"},
               {com::Variant(1L), "*( one=1324+  top=1325)"},
               {com::Variant(511L), "*( one=1324  top=1325)!"}};
  for (const auto& [value, bar] : cases) {
    sdk->Send(L"Narrow", Fact::Value, value);
    EXPECT_EQ(Bar(), bar) << com::ToLong(value).value_or(0);
  }
}

// An item that the description gives with a sign is the same 8 bits, and it is written as the description
// has it.
TEST_F(EnumPopups, AnItemIsMatchedAtTheWidthOfItsVariable) {
  DescribeBar(Popup("Device", Choice("Minus")));
  control->Initialize(nullptr, sdk->Unknown(), 2);
  sdk->Set(L"Minus", Fact::ValidItems, sim::ValidItems({1, 255}));
  Load();
  VARIANT byte{};
  byte.vt = VT_UI1;
  byte.bVal = 255;
  for (const com::Variant& value : {com::Variant(-1L), com::Variant(byte)}) {
    // Puts the check on the other entry first, or the second round would pass without its value
    // having been read.
    sdk->Send(L"Minus", Fact::Value, com::Variant(1L));
    sdk->Send(L"Minus", Fact::Value, value);
    EXPECT_EQ(Bar(), "*( one=1324  minus=1325+)") << value.vt;
  }
  sdk->Send(L"Minus", Fact::Value, com::Variant(1L));
  sdk->journal.TakeCalls();
  Command(1325);
  EXPECT_THAT(sdk->journal.TakeCalls({"ProcessItem"}), ElementsAre("ProcessItem Setup/Minus I4 -1"));
}

TEST_F(EnumPopups, AnEntryWritesItsValueOnTheBarsChannel) {
  control->Initialize(nullptr, sdk->Unknown(), 0);
  Load();
  sdk->journal.TakeCalls();
  Command(1326);
  EXPECT_THAT(sdk->journal.TakeCalls(),
              ElementsAre("GetDDProcessing", "GetItem Setup", "GetItem Unit", "EnterMenu Setup",
                          "BeginItem Setup/Unit", "ProcessItem Setup/Unit I4 44", "EndItem Setup/Unit",
                          "LeaveMenu Setup"));
  // The check follows the write to 44 while the online value keeps its 49, so the bar shows and
  // writes the channel it was initialized with and leaves the online one alone.
  EXPECT_EQ(Outline(Units()), " m=1324  mm=1325  ft=1326+");
  EXPECT_EQ(com::ToLong(*sdk->facts.Get({L"Unit", Fact::Value, sim::kOnline})), 49);

  sdk->Fail("GetItem Setup");
  Command(1324);
  EXPECT_THAT(sdk->journal.TakeCalls({"Menu", "ProcessItem"}), IsEmpty());
}

TEST_F(EnumPopups, WithoutPermissionTheEntriesAreGrayedAndWriteNothing) {
  Load();
  control->SetDTMWriteHandling(FALSE);
  // The first round meets a bar that existed before the permission went, the second one that was
  // built without it. The popup can still be opened; just its entries are grayed.
  for (int time = 0; time < 2; ++time) {
    EXPECT_EQ(Device(), "*( m=1324!  mm=1325+!  ft=1326!) Open=1327");
    Command(1324);
    Load();
  }
  EXPECT_THAT(sdk->TakeWrites(), IsEmpty());
  control->SetDTMWriteHandling(TRUE);
  EXPECT_EQ(Outline(Units()), " m=1324  mm=1325+  ft=1326");
  Command(1324);
  EXPECT_THAT(sdk->TakeWrites(), ElementsAre("Unit I4 45"));
}

TEST_F(EnumPopups, APermissionThatGoesOnTheWayToTheWriteStopsIt) {
  Load();
  // The permission goes while BeginItem is still running. It has to be looked at again after that
  // call, so that ProcessItem is left out, but EndItem must still close what BeginItem opened.
  sdk->journal.onCall = [&](const sim::Call& call) {
    return call.operation == "BeginItem" ? control->SetDTMWriteHandling(FALSE) : S_OK;
  };
  Command(1324);
  EXPECT_THAT(sdk->journal.TakeCalls({"BeginItem", "ProcessItem", "EndItem"}),
              ElementsAre("BeginItem Setup/Unit", "EndItem Setup/Unit"));
}

TEST_F(EnumPopups, NoListMakesAnEntryWriteAnotherValue) {
  sdk->Set(L"Mode", 0L);
  sdk->Set(L"Mode", Fact::ValidItems, sim::ValidItems({0, 1}));
  Load();
  // The entries follow the list: ft comes before mm, the repeated 44 gives one entry, 7 has no
  // item in the description and m is not listed. The IDs stay with their items, so 1326 now stands
  // before 1325.
  sdk->Set(L"Unit", Fact::ValidItems, sim::ValidItems({44, 44, 44, 44, 7, 44, 49}));
  EXPECT_EQ(Outline(Units()), " ft=1326  mm=1325+");
  // 1324 belongs to m, which is gone, and writes nothing. 1327 is Open and gives the one command;
  // the others write 49, 44, 0 and 1 in turn.
  for (int command = 1324; command <= 1329; ++command) Command(command);
  EXPECT_THAT(sdk->TakeWrites(), ElementsAre("Unit I4 49", "Unit I4 44", "Mode I4 0", "Mode I4 1"));
  EXPECT_THAT(TakeCommands(top), ElementsAre("1225 Main"));

  DescribeBar(Item("Run", "FUNCTION", "7") + Choice("Unit"));
  Load();
  Command(1324);
  EXPECT_THAT(sdk->TakeWrites(), IsEmpty());
  EXPECT_THAT(TakeCommands(top), IsEmpty());
}

TEST_F(EnumPopups, ObserversEndWithTheirMenuAlsoInTheMiddleOfACall) {
  sdk->facts.notifyInAdvise = true;
  for (int time = 0; time < 3; ++time) Load();
  // Two variables with four bindings each make 8. Three loads would leave 24 if the earlier menus
  // kept theirs.
  EXPECT_EQ(sdk->facts.Registered().size(), 8u);
  sdk->processing.onDone = [&](const sim::Call&) { Load(); };
  Command(1324);
  EXPECT_EQ(Outline(Units()), " m=1324+  mm=1325  ft=1326");

  EXPECT_EQ(control->Disconnect(), S_OK);
  EXPECT_THAT(sdk->Leftovers(), IsEmpty());
  sdk->journal.TakeCalls();
  Command(1325);
  EXPECT_THAT(sdk->journal.TakeCalls(), IsEmpty());

  control->Initialize(nullptr, sdk->Unknown(), 1);
  // The window goes in the middle of switching on its observers. No expectation follows: the test
  // passes if Load comes back without a fault, which would end the program.
  sdk->journal.onCall = [&](const sim::Call& call) {
    if (call.operation == "Activate") host.Destroy();
    return S_OK;
  };
  Load();
}

TEST_F(EnumPopups, ALabelOfTheBarIsNotDrawnAgainInsideAnOpenPopup) {
  Load();
  const ui::MemoryDc dc(CreateCompatibleDC(nullptr));
  // A bitmap made for a fresh memory device context would be monochrome, so it is made for the
  // screen's. The selection is declared last and therefore destroyed first, ahead of the bitmap
  // and the context.
  const ui::Bitmap canvas(CreateCompatibleBitmap(ui::ClientDc(nullptr), 100, 40));
  const ui::Selection selection(dc.get(), canvas.get());
  // Gives the colour of the canvas's upper half afterwards.
  auto draw = [&](HMENU parent, int position, int y) {
    PatBlt(dc.get(), 0, 0, 100, 40, BLACKNESS);
    DRAWITEMSTRUCT item = {.CtlType = ODT_MENU,
                           .itemID = HandleToULong(GetSubMenu(parent, position)),
                           .hwndItem = reinterpret_cast<HWND>(parent),
                           .hDC = dc.get(),
                           .rcItem = ui::RectAt(0, y, 100, 20)};
    SendMessageW(Window(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
    return GetPixel(dc.get(), 3, 10);
  };
  const HMENU bar = GetMenu(Window());
  const COLORREF background = draw(bar, 0, 0);
  EXPECT_NE(background, RGB(0, 0, 0));
  // This label and the next are drawn in the lower row while the pixel is read in the upper one. A
  // label in a popup leaves that row black, but one on the bar paints the background there too,
  // beyond its own rectangle.
  EXPECT_EQ(draw(GetSubMenu(bar, 0), 0, 20), RGB(0, 0, 0));
  EXPECT_EQ(draw(bar, 1, 20), background);
}

// Sets system colours for as long as it lives.
class SystemColours {
 public:
  // SetSysColors changes the whole desktop and not just this program, so the old colours are read
  // before the change and the destructor puts them back. The three lists run in parallel, one
  // place per element.
  explicit SystemColours(std::vector<std::pair<int, COLORREF>> colours) {
    for (const auto& [element, colour] : colours) {
      m_elements.push_back(element);
      m_before.push_back(GetSysColor(element));
      m_after.push_back(colour);
    }
    SetSysColors(static_cast<int>(m_elements.size()), m_elements.data(), m_after.data());
  }
  ~SystemColours() { SetSysColors(static_cast<int>(m_elements.size()), m_elements.data(), m_before.data()); }

 private:
  std::vector<int> m_elements;
  std::vector<COLORREF> m_before, m_after;
};

TEST_F(EnumPopups, LabelsLieOnTheButtonFaceAndRiseUnderTheMouseOrTheKeyboard) {
  // The menu's colours are red and the highlight is blue, so a label painted with them instead of
  // the button colours would show at once.
  const SystemColours colours({{COLOR_BTNFACE, RGB(10, 200, 30)},
                               {COLOR_BTNHIGHLIGHT, RGB(250, 250, 5)},
                               {COLOR_BTNSHADOW, RGB(90, 5, 90)},
                               {COLOR_MENU, RGB(200, 0, 0)},
                               {COLOR_MENUBAR, RGB(200, 0, 0)},
                               {COLOR_HIGHLIGHT, RGB(0, 0, 200)}});
  Load();
  const ui::MemoryDc dc(CreateCompatibleDC(nullptr));
  const ui::Bitmap canvas(CreateCompatibleBitmap(ui::ClientDc(nullptr), 100, 20));
  const ui::Selection selection(dc.get(), canvas.get());
  // The pixels at the top left corner, inside the frame, and at the bottom right corner.
  auto draw = [&](HMENU parent, UINT state, POINT mouse) {
    SetCursorPos(mouse.x, mouse.y);
    PatBlt(dc.get(), 0, 0, 100, 20, BLACKNESS);
    DRAWITEMSTRUCT item = {.CtlType = ODT_MENU,
                           .itemID = HandleToULong(GetSubMenu(parent, 0)),
                           .itemState = state,
                           .hwndItem = reinterpret_cast<HWND>(parent),
                           .hDC = dc.get(),
                           .rcItem = ui::RectAt(0, 0, 100, 20)};
    SendMessageW(Window(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
    return std::vector{GetPixel(dc.get(), 0, 0), GetPixel(dc.get(), 3, 10), GetPixel(dc.get(), 99, 19)};
  };
  const COLORREF face = RGB(10, 200, 30), highlight = RGB(250, 250, 5), shadow = RGB(90, 5, 90);
  const HMENU bar = GetMenu(Window());
  const POINT away = {500, 500}, over = {50, 10};
  // A raised label has a light top left corner and a dark bottom right one around an unchanged
  // face. The bar's label is tried with the mouse over it, the popup's with the mouse elsewhere,
  // as when the keyboard selects it.
  EXPECT_THAT(draw(bar, 0, away), ElementsAre(face, face, face));
  EXPECT_THAT(draw(bar, ODS_SELECTED, over), ElementsAre(highlight, face, shadow));
  EXPECT_THAT(draw(GetSubMenu(bar, 0), ODS_SELECTED, away), ElementsAre(highlight, face, shadow));
  EXPECT_THAT(draw(GetSubMenu(bar, 0), 0, away), ElementsAre(face, face, face));
}

}  // namespace
}  // namespace bars_test
