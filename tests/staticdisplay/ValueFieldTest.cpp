/*
 * Connects a real static field to the simulated SDK and checks which label, value, unit and icon
 * state the user sees. Facts set before Connect test the first reading, and facts set after it
 * test the notifications. Further cases end the field in the middle of a callback, send values of
 * unsuitable types, or run under German user settings. Field, model and SDK belong to the fixture
 * and keep their state between the steps of a test.
 */
#include <cmath>

#include "platform/com/Table.h"
#include "tests/common/Servers.h"
#include "tests/staticdisplay/StaticTest.h"

namespace test {
namespace {

using com::Variant;
using testing::ElementsAre;
using testing::IsEmpty;

using ValueField = StaticTest;

TEST_F(ValueField, FollowsItsVariableOnItsChannelUntilDisconnected) {
  sdk->Set(L"Level", Fact::Value, 4.2, sim::kOnline);
  sdk->Set(L"Level", Fact::Unit, L"m");
  ASSERT_EQ(Connect({.id = L"Level"}), S_OK);
  // All four observers are advised before the first is activated, and the orders differ: 15 is
  // advised before 7 but activated after it.
  EXPECT_THAT(sdk->journal.TakeCalls({"Advise", "Activate"}),
              ElementsAre("Advise Level:1", "Advise Level:15", "Advise Level:7", "Advise Level:30",
                          "Activate Level:1", "Activate Level:7", "Activate Level:15", "Activate Level:30"));
  EXPECT_EQ(ui::Text(field->Window()), L"Level");
  EXPECT_THAT((std::array{Label(), Value(), Unit()}), ElementsAre(L"Level: ", L" 4.20", L"m"));
  EXPECT_EQ(State(), 0);

  // The field was connected on the other channel, so 9.9 must not reach it.
  sdk->Set(L"Level", Fact::Value, 9.9, sim::kOffline);
  EXPECT_EQ(Value(), L" 4.20");
  sdk->Set(L"Level", NAN);
  sdk->Set(L"Level", Fact::Unit, L"ft");
  sdk->Set(L"Level", Fact::Status, sim::Status(9));
  EXPECT_THAT((std::array{Value(), Unit()}), ElementsAre(L" IEEE: NOT A NUMBER", L"ft"));
  EXPECT_EQ(State(), 9);

  field->Disconnect();
  EXPECT_THAT(sdk->Leftovers(), IsEmpty());
  // A server with live objects counts as busy, so field and model are released before the check.
  field.reset();
  model.Reset();
  EXPECT_THAT(BusyServers(), IsEmpty());
}

TEST_F(ValueField, TakesThePlainStatusFromAnSdkThatRefusesTheFullOne) {
  // With point 30 refused, the field has to fall back to the plain status. Its 6 appears as 5 on
  // this channel.
  sdk->Fail("GetObserverPoint Level:30");
  sdk->Set(L"Level", Fact::PlainStatus, 6);
  Connect({.id = L"Level", .channel = sim::kOffline});
  EXPECT_EQ(State(), 5);
}

TEST_F(ValueField, MarksAValueOutsideTheRanges) {
  sdk->Set(L"Level", 50);
  sdk->Set(L"Level", Fact::Status, 2);
  Connect({.id = L"Level"});
  // The ranges arrive after the value, so the 50 already shown has to be checked again. The text
  // stays; only the icon changes.
  sdk->Set(L"Level", Fact::Ranges, sim::Ranges({{0, 30}}));
  EXPECT_EQ(State(), 15);
  EXPECT_EQ(Value(), L" 50.00");
  // The upper end belongs to the range.
  sdk->Set(L"Level", 30);
  EXPECT_EQ(State(), 2);
  sdk->Set(L"Level", -1);
  EXPECT_EQ(State(), 15);
  // No new value is sent: the -1 is judged again by the new range, and the state from the status,
  // 2, returns.
  sdk->Set(L"Level", Fact::Ranges, sim::Ranges({{-5, 5}}));
  EXPECT_EQ(State(), 2);
}

TEST_F(ValueField, ChecksATextAgainstTheVariablesLength) {
  // Tag has 256 bits. A text of no declared size may be as long as any.
  for (const auto& [id, longest] : {std::pair(L"Note", 8192), std::pair(L"Tag", 32)}) {
    sdk->Set(id, std::wstring(longest, L'x'));
    sdk->Set(id, Fact::Ranges, sim::Ranges({}));
    Connect({.id = id});
    EXPECT_EQ(State(), 0) << id;
    // One character more than the longest is too many: 33 for Tag, where 256 / 8 = 32, and 8193
    // for Note.
    sdk->Set(id, std::wstring(longest + 1, L'x'));
    EXPECT_EQ(State(), 15) << id;
  }
  sdk->Set(L"Tag", L"  A&B ");
  // The spaces around the text are trimmed and one is put in front. The ampersand is doubled,
  // since a static control would otherwise take it as the mark of an underlined letter.
  EXPECT_THAT((std::array{Label(), Value()}), ElementsAre(L"Tag & place: ", L" A&&B"));
}

TEST_F(ValueField, ShowsNoItemThatIsNotValid) {
  sdk->Set(L"Mode", 1);
  Connect({.id = L"Mode"});
  EXPECT_EQ(Value(), L" On");
  sdk->Set(L"Mode", Fact::ValidItems, sim::ValidItems({0}));
  // Item 1 is no longer valid, so drawing the value again in German must not bring it back as
  // "Ein".
  SwitchLanguage(L"de");
  EXPECT_EQ(Value(), L"");
  EXPECT_EQ(State(), 15);
  sdk->Set(L"Mode", 0);
  EXPECT_EQ(Value(), L" Aus");
  EXPECT_EQ(State(), 0);

  sdk->Set(L"Keyed", 0);
  // A key joins the item's number and its DDSTRING. "0:other" does not match the item, whose
  // DDSTRING is off, so the number alone is not enough.
  sdk->Set(L"Keyed", Fact::ValidItemKeys, sim::ValidItemKeys({L"0:other"}));
  Connect({.id = L"Keyed"});
  EXPECT_EQ(State(), 15);
  sdk->Set(L"Keyed", Fact::ValidItemKeys, sim::ValidItemKeys({L"0:off"}));
  EXPECT_EQ(Value(), L" Off");
}

// Count has 8 bits without a sign.
TEST_F(ValueField, ShowsAValueAsItsVariableHoldsIt) {
  sdk->Set(L"Count", Fact::Status, 2);
  // In 8 bits without a sign, -1 is 256 - 1 = 255, and the short -2 below is 254. 300 does not
  // fit, so the value is blank and the icon is 15 until a value fits again.
  sdk->Set(L"Count", -1);
  Connect({.id = L"Count"});
  EXPECT_EQ(Value(), L" 255");
  EXPECT_EQ(State(), 2);
  sdk->Set(L"Count", 300);
  EXPECT_EQ(Value(), L"");
  EXPECT_EQ(State(), 15);
  sdk->Set(L"Count", short{-2});
  EXPECT_EQ(Value(), L" 254");
  EXPECT_EQ(State(), 2);

  // Alarm has 8 bits without a sign, and the item -1 stands for its 255.
  for (const int ringing : {-1, 255}) {
    // Starting at 0 makes sure that "Ringing" comes from the change after the connection.
    sdk->Set(L"Alarm", 0);
    Connect({.id = L"Alarm"});
    sdk->Set(L"Alarm", ringing);
    EXPECT_EQ(Value(), L" Ringing") << ringing;
    EXPECT_EQ(State(), 0);
  }
}

TEST_F(ValueField, KeepsTheDevicesLabelAndFormatAcrossALanguageChange) {
  sdk->Set(L"Limit", 12);
  sdk->Set(L"Limit", Fact::Ranges, sim::Ranges({{0, 20}}));
  // One string holds the unit in several languages, each code followed by its text, so the switch
  // below needs no new unit from the SDK.
  sdk->Set(L"Limit", Fact::Unit, L"|en|hours|de|Stunden");
  Connect({.id = L"Limit"});
  EXPECT_THAT((std::array{Label(), Value(), Unit()}), ElementsAre(L" ", L" 12", L"hours"));
  sdk->Set(L"Limit", Fact::Format, L".1f");
  sdk->Set(L"Limit", Fact::LabelRef, L" low ");
  // A key without a label leaves the last good one, so "Low" stays. The spaces around " low " did
  // not matter either.
  sdk->Set(L"Limit", Fact::LabelRef, L"unknown");
  EXPECT_THAT((std::array{Label(), Value()}), ElementsAre(L"Low: ", L" 12.0"));
  EXPECT_EQ(Hover(IDC_LABEL), L"Lower limit");

  SwitchLanguage(L"de");
  EXPECT_THAT((std::array{Label(), Value(), Unit()}), ElementsAre(L"Unten: ", L" 12.0", L"Stunden"));
  EXPECT_EQ(State(), 0);
}

TEST_F(ValueField, ALanguageChangeWithoutAModelChangesNothing) {
  sdk->Set(L"Level", Fact::Unit, L"|en|hours|de|Stunden");
  Connect({.id = L"Level"});
  SwitchLanguage(L"de");
  // The second object is no model at all; both calls still succeed.
  for (IUnknown* other : {static_cast<IUnknown*>(nullptr), sdk->Unknown()})
    EXPECT_EQ((*field)->OnLanguageIDChange(other), S_OK);
  EXPECT_THAT((std::array{Label(), Unit()}), ElementsAre(L"Pegel des Tanks: ", L"Stunden"));
  // The field's model still gives the texts of its tooltips.
  sdk->Set(L"Level", Fact::Status, sim::Status(1, -17, L"|en|No echo|de|Kein Echo"));
  EXPECT_EQ(Hover(IDC_STATUS_ICON), L"Error: Kein Echo\r\nError code: -17");
}

TEST_F(ValueField, InventsNoValue) {
  Connect({.id = L"Level"});
  // The new language and the new format each make the field draw its texts again. With no value
  // received, the result must stay empty instead of becoming a formatted zero.
  SwitchLanguage(L"de");
  (*field)->SetFormat(com::Bstr(L".1f"));
  EXPECT_THAT((std::array{Label(), Value()}), ElementsAre(L"Pegel des Tanks: ", L""));
}

TEST_F(ValueField, AMetaVariableComesFromTheModelAlone) {
  EXPECT_EQ(Connect({.id = L"Name", .parType = PAR_META}), S_OK);
  // The menu is the fixture's, as the frame enters it for a display.
  EXPECT_THAT(sdk->journal.TakeCalls(), ElementsAre("EnterMenu Menu"));
  (*field)->SetUnit(com::Bstr(L"m"));
  SwitchLanguage(L"de");
  // The value is the one in the description, and the unit set above does not show.
  EXPECT_THAT((std::array{Label(), Value(), Unit()}), ElementsAre(L"Device: ", L" LT-40", L""));
}

TEST_F(ValueField, SurvivesWhateverTheSdkSends) {
  // Everything but the type is zero, so the reference, array and string types carry null pointers.
  auto tagged = [](VARTYPE type) { return VARIANT{{{.vt = type}}}; };
  const Variant kept[] = {Variant(L"text"),
                          Variant(true),
                          Variant(1e300),
                          Variant(sdk->Unknown()),
                          com::MakeList<Variant>({}),
                          com::MakeList<Variant>({Variant(L"a"), tagged(VT_NULL), sim::Ranges({})}),
                          sim::ValidItems({1, 2, 3}),
                          sim::ValidItemKeys({L"", L":"}),
                          sim::MenuItems({{L"a"}, {L"b"}, {L"c"}})};
  // These plain copies own nothing, so kept has to live as long as they are used.
  std::vector<VARIANT> values(std::begin(kept), std::end(kept));
  for (const int type : std::initializer_list<int>{
           VT_EMPTY, VT_NULL, VT_ERROR, VT_BSTR, VT_DISPATCH, VT_BYREF | VT_I4, VT_BYREF | VT_VARIANT,
           VT_ARRAY | VT_VARIANT, VT_ARRAY | VT_I4, VT_ARRAY | VT_BSTR, VT_TYPEMASK}) {
    values.push_back(tagged(static_cast<VARTYPE>(type)));
  }
  const std::tuple<const wchar_t*, Variant, const wchar_t*> variables[] = {
      {L"Level", Variant(1), L" 1.00"}, {L"Limit", Variant(1), L" 1"},
      {L"Mode", Variant(1), L" On"},    {L"Keyed", Variant(0), L" Off"},
      {L"Tag", Variant(L"A"), L" A"},   {L"Day", sim::Date(2000, 1, 1), L" 01/01/2000"}};
  for (const auto& [id, good, text] : variables) {
    Connect({.id = id});
    // Each observed fact gets all 20 values, 9 real ones and 11 bare types, whether or not they
    // suit it.
    for (const Fact fact : sdk->Observed(id, sim::kOnline)) {
      for (const VARIANT& value : values) sdk->Send(id, fact, value);
      Pump();
    }
    // The odd values may have changed the format and the valid items. Both are set again, so that
    // a good value can show as usual.
    sdk->Set(id, Fact::Format, L"");
    sdk->Set(id, Fact::ValidItemKeys, sim::ValidItemKeys({L"0:off"}));
    sdk->Set(id, good);
    EXPECT_EQ(Value(), text);
  }
}

TEST_F(ValueField, MayBeEndedByTheLayoutThatItAsksFor) {
  Connect({.id = L"Tag"});
  field->container->onLayout = [&] {
    field->container->onLayout = nullptr;
    // As its display does, which leaves its menu only once the SDK has returned.
    (*field)->Disconnect();
    // Replacing the pointer gives up the test's reference to the control while that control is
    // still inside its own notification.
    field->control = com::Create<IBaseDisplayCtrl>(progid::kStaticDisplay);
    field->host.Destroy();
  };
  // Thirty wide letters stay within Tag's 32 characters but need more room, which makes the field
  // ask for a layout.
  sdk->Set(L"Tag", std::wstring(30, L'W'));
  EXPECT_EQ(field->Window(), nullptr);
  field->Disconnect();
  EXPECT_THAT(sdk->Leftovers(), IsEmpty());
}

TEST_F(ValueField, RegistersNothingAfterADisconnectDuringItsConnection) {
  Create({.id = L"Level"});
  // The second of the four advises is interrupted. The first observer has to be withdrawn, and the
  // remaining ones must not be registered once Connect goes on.
  sdk->journal.onCall = [&](const sim::Call& call) {
    if (call.Text() == "Advise Level:15") field->Disconnect();
    return S_OK;
  };
  field->Connect();
  EXPECT_THAT(sdk->Leftovers(), IsEmpty());
}

TEST_F(ValueField, WorksWithoutModelAndManager) {
  Create({.id = L"Level"});
  const com::Bstr id(L"Level");
  // Only the ID is given. Model, manager and the rest are null, and the calls after it still have
  // to succeed.
  EXPECT_EQ(
      (*field)->SetVariableInfo(id, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0),
      S_OK);
  EXPECT_EQ((*field)->EnableObservers(0), S_OK);
  EXPECT_EQ((*field)->SetState(sim::Status(1, 5)), S_OK);
  EXPECT_EQ(InvokeByName(field->control.Get(), L"SetLabel", {Variant(L"Own")}), S_OK);
  EXPECT_EQ(Label(), L"Own: ");
}

// The server reads the user's settings once, so it is unloaded before and after.
class GermanUser : public StaticTest {
 protected:
  GermanUser() {
    CoFreeUnusedLibrariesEx(0, 0);
    for (auto& [setting, text] : m_settings) Exchange(setting, text);
  }
  ~GermanUser() override {
    for (auto& [setting, text] : m_settings) Exchange(setting, text);
    // The field holds objects of the server, which can be unloaded only without them. The delay of
    // 0 asks for that at once.
    field.reset();
    CoFreeUnusedLibrariesEx(0, 0);
  }

 private:
  // Swaps the setting with the text, so a second call with the same text restores the user's
  // value. That matters because SetLocaleInfoW changes the user's own settings, which outlast the
  // process.
  static void Exchange(LCTYPE setting, std::wstring& text) {
    wchar_t earlier[80] = L"";
    GetLocaleInfoW(LOCALE_USER_DEFAULT, setting, earlier, std::size(earlier));
    SetLocaleInfoW(LOCALE_USER_DEFAULT, setting, std::exchange(text, earlier).c_str());
  }

  std::map<LCTYPE, std::wstring> m_settings{
      {LOCALE_SDECIMAL, L","}, {LOCALE_STHOUSAND, L"."}, {LOCALE_SSHORTDATE, L"dd.MM.yyyy"}};
};

TEST_F(GermanUser, SeesCommasAndTheDayFirst) {
  sdk->Set(L"Level", 1234.5);
  sdk->Set(L"Level", Fact::Ranges, sim::Ranges({{0, 1234.6}}));
  Connect({.id = L"Level"});
  EXPECT_EQ(Value(), L" 1234,50");
  EXPECT_EQ(State(), 0);
  // Cut off at the decimal comma, 1234.7 would be 1234 and inside the range. State 15 shows that
  // the decimals count.
  sdk->Set(L"Level", 1234.7);
  EXPECT_EQ(State(), 15);

  sdk->Set(L"Day", sim::Date(2000, 12, 15));
  Connect({.id = L"Day"});
  EXPECT_EQ(Value(), L" 15.12.2000");
}

}  // namespace
}  // namespace test
