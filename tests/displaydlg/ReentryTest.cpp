// Whatever the dialog calls may call back. These tests interrupt a display's life at every such call.
#include <optional>

#include "tests/common/Servers.h"
#include "tests/displaydlg/ProbedTest.h"

namespace displaydlg_test {
namespace {

constexpr long kSdkFloat = 1;
constexpr long kSdkDouble = 2;

// One thing that can happen in the middle of a call. The defaults describe an interruption that
// leaves no trace: both fields shown, K readable and writable.
struct Interruption {
  const char* name;
  void (*happen)(sim::Sdk& sdk, Display& display);
  // What is shown at the end, and how the conditional variable K may be accessed.
  const wchar_t* fields = L"K B";
  long handling = HANDLING_READ | HANDLING_WRITE;
};

// The test names are made from this text, so each name must be unique and consist of letters,
// digits or underscores.
void PrintTo(const Interruption& interruption, std::ostream* out) { *out << interruption.name; }

const Interruption kInterruptions[] = {
    {"Invalid", [](sim::Sdk& sdk, Display&) { sdk.Set(L"K", Fact::Validity, false); }, L"B"},
    {"InvalidAndBack",
     [](sim::Sdk& sdk, Display&) {
       for (const bool valid : {false, true}) sdk.Set(L"K", Fact::Validity, valid);
     }},
    {"Handling", [](sim::Sdk& sdk, Display&) { sdk.Set(L"K", Fact::Handling, sim::kReadable); }, L"K B",
     HANDLING_READ},
    {"Menu",
     [](sim::Sdk& sdk, Display&) {
       // K becomes read-only through the menu, and C takes the placeholder that B had.
       sdk.Set(L"Menu", Fact::MenuItems, sim::MenuItems({{L"K", MenuItem::kReadOnly}, {L"C"}}));
     },
     L"K C", HANDLING_READ},
    {"Type", [](sim::Sdk& sdk, Display&) { sdk.Set(L"B", Fact::Type, kSdkDouble); }},
    {"Initialize", [](sim::Sdk&, Display& display) { EXPECT_EQ(display.Initialize(), S_FALSE); }},
    {"Permission", [](sim::Sdk&, Display& display) { display->SetDTMWriteHandling(FALSE); }, L"K B",
     HANDLING_READ},
    {"Disconnect", [](sim::Sdk&, Display& display) { display->Disconnect(); }, L""},
    {"Destroy",
     [](sim::Sdk&, Display& display) {
       // The test's own reference goes first, so that it does not keep the control alive beyond
       // its window. Live and the destructor of Display check for the null pointer this leaves.
       display.control.Reset();
       display.host.Destroy();
     },
     L""},
};

class Interrupted : public test::DeviceTest, public testing::WithParamInterface<Interruption> {
 protected:
  Interrupted() { Describe(Page{.rows = L"K __1", .menuDecidesAccess = true}.Description()); }

  // Interrupts the call with that number. False when there were not that many.
  bool Live(int interruptAt, Probes* probes) {
    // Earlier lives have changed these facts, so each one starts by setting them again: K valid
    // and writable, B in the menu with a known type.
    for (const wchar_t* id : {L"B", L"C"}) sdk->Set(id, Fact::Type, kSdkFloat);
    sdk->Set(L"K", Fact::Validity, true);
    sdk->Set(L"K", Fact::Handling, sim::kReadable | sim::kWritable);
    sdk->Set(L"Menu", Fact::MenuItems, sim::MenuItems({{L"K"}, {L"B"}}));
    Display display(*this, m_top.Handle());

    int calls = 0;
    // SDK and probes share one counter, so a number means a place in the whole sequence. Calls
    // caused by the interruption count too, but the number is met just once and the interruption
    // does not repeat itself.
    const auto onCall = [&](auto&&...) {
      if (calls++ == interruptAt) GetParam().happen(*sdk, display);
      return S_OK;
    };
    sdk->journal.onCall = onCall;
    if (probes) probes->onCall = onCall;
    EXPECT_EQ(display.Initialize(), S_FALSE);
    if (display.control) display->DisplayActivation(TRUE);
    // Takes B away and brings it back, so that the calls for removing and creating a single field
    // are interrupted as well.
    for (const bool valid : {false, true}) sdk->Set(L"B", Fact::Validity, valid);
    // The hooks refer to locals of this method and must be gone before the display is destroyed,
    // because its Disconnect calls the SDK again.
    sdk->journal.onCall = nullptr;
    if (probes) probes->onCall = nullptr;

    if (calls > interruptAt) ExpectOutcome(display, probes);
    return calls > interruptAt;
  }

  void ExpectOutcome(const Display& display, const Probes* probes) const {
    EXPECT_EQ(display.Fields(), GetParam().fields);
    // No fields expected means that the dialog was ended. Its registrations must then be gone at
    // once, while the Display object still exists.
    if (!*GetParam().fields) {
      EXPECT_THAT(sdk->Leftovers(), IsEmpty());
    } else if (const Probe* conditional = probes ? probes->Find(L"K") : nullptr) {
      EXPECT_EQ(conditional->handling, GetParam().handling);
      EXPECT_EQ(display.Place(L"K"), "5,10,231,30");
    }
  }

  // Runs one life for each interrupted call until a number is no longer reached or a check fails.
  void InterruptEverywhere(Probes* probes, int stride) {
    int call = 0;
    for (bool reached = true; reached && !HasFailure(); call += stride) {
      SCOPED_TRACE(call);
      // Odd numbers also let the SDK report from inside Advise. A stride of 7 alternates as well:
      // 0, 7, 14, 21.
      sdk->facts.notifyInAdvise = call % 2 != 0;
      reached = Live(call, probes);
      EXPECT_THAT(sdk->Leftovers(), IsEmpty());
    }
    // Guards against a loop that ends early and proves little. The number is one stride beyond the
    // last life: with stride 1, the calls 0 to 49 at least must have been interrupted.
    EXPECT_GT(call, 50);
    // The fixture's own reference to the model must go before the servers are asked whether they
    // are still in use.
    model.Reset();
    EXPECT_THAT(test::BusyServers(), IsEmpty());
  }

 private:
  test::TopWindow m_top;
};

class AmongProbes : public Interrupted {};
class AmongRealControls : public Interrupted {};

TEST_P(AmongProbes, EndsAsTheDeviceSays) {
  // Outlives every display, since each one ends inside Live.
  Probes probes;
  InterruptEverywhere(&probes, 1);
}

// They call the SDK far more often, and are slower to create.
TEST_P(AmongRealControls, EndsAsTheDeviceSays) { InterruptEverywhere(nullptr, 7); }

// The empty first argument leaves the names without a prefix, as in
// AmongProbes.EndsAsTheDeviceSays/Menu.
INSTANTIATE_TEST_SUITE_P(, AmongProbes, testing::ValuesIn(kInterruptions), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, AmongRealControls, testing::ValuesIn(kInterruptions),
                         testing::PrintToStringParamName());

// Shutdown may come inside any call with which a field ends its registrations, and disconnects the dialog
// from there: the fields end all that is left before it returns, and call nothing afterwards.
class ShutdownWhileFieldsEnd : public test::DeviceTest {
 protected:
  ShutdownWhileFieldsEnd() { Describe(Page{.rows = L"A K R"}.Description()); }

  test::TopWindow top;
};

TEST_F(ShutdownWhileFieldsEnd, EndsTheRestFromThere) {
  std::optional<Display> display;
  const auto open = [&] {
    // Replaces the display of the previous round, which is destroyed first.
    display.emplace(*this, top.Handle());
    display->Open();
  };
  // The star unwraps the optional; the arrow of Display then leads to the control.
  EXPECT_GT(ShutDownInsideEachUnadvise(open, [&] { (*display)->Disconnect(); }), 10);
}

using Reentry = ProbedTest;

// The report that A is invalid arrives while the dialog is still registering for it, and must
// count all the same.
TEST_F(Reentry, WhatTheSdkSaysInsideAdviseIsNotLost) {
  sdk->facts.notifyInAdvise = true;
  sdk->Set(L"A", Fact::Validity, false);
  Open({L"A B"});
  EXPECT_EQ(display.Fields(), L"B");
}

TEST_F(Reentry, CallsDuringABuildAreFoldedIntoOneMore) {
  probes.onCall = [&](Probe& probe, const std::string& call) {
    // Asks for another build at the first connection of A and again at that of B. The first build
    // still runs to its end, and the two requests become a single second one, so both counts are
    // 2. At a count of 2 the hook stays quiet, which ends the chain.
    if (call.starts_with("SetVariableInfo") && probes.connections[probe.id] == 1) {
      EXPECT_EQ(display.Initialize(), S_FALSE);
    }
    return S_OK;
  };
  Open({L"A B"});
  EXPECT_THAT(probes.connections, ElementsAre(std::pair(L"A", 2), std::pair(L"B", 2)));
  // It is not taken for nested afterwards.
  EXPECT_EQ(display.Initialize(), S_OK);
}

}  // namespace
}  // namespace displaydlg_test
