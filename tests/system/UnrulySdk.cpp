/*
 * Hooks into the journal of the simulated SDK, so that OnCall runs for the calls it reports.
 * BeginStep draws the rates for a step; OnCall then judges the call, may start an event from
 * inside it, and may answer with an error. Act draws the same kinds of event between calls. The
 * permission flags mirror what the frame was last told, and Judge measures writes against them and
 * against the oracle. Faults pile up until TakeFaults hands them over.
 */
#include "tests/system/UnrulySdk.h"

#include <limits>

#include "platform/com/Bstr.h"
#include "platform/com/Table.h"
#include "platform/text/Encoding.h"

namespace system_test {
namespace {

using com::Variant;
using sim::Fact;

// Events started inside a call can cause further calls, which come back to OnCall. This budget for
// the whole step keeps that nesting finite.
constexpr int kReentriesInStep = 4;

// These two items carry the permission. Random events leave them out, because a change behind the
// back of m_userMayWrite and m_dataSetLocked would make Judge blame the frame wrongly.
bool IsReserved(const std::wstring& item) { return item == sim::kUserLevel || item == sim::kLockState; }

std::string Name(const sim::Topic& topic) {
  return text::ToUtf8(topic.item) + ":" + std::to_string(static_cast<long>(topic.fact));
}

// Sets the type alone, so the value claims a string, object or array that nobody has put in.
Variant Tagged(VARTYPE type) {
  Variant value;
  value.vt = type;
  return value;
}

// Mixes empty and mistyped values, extremes of number and length, format characters, and lists
// whose contents make no sense, such as a range from 5 down to -5.
Variant WrongValue(Dice& dice) {
  using Limits = std::numeric_limits<double>;
  return dice.Pick({Variant(),
                    Tagged(VT_NULL),
                    Tagged(VT_ERROR),
                    Tagged(VT_BSTR),
                    Tagged(VT_DISPATCH),
                    Tagged(VT_DATE),
                    Tagged(VT_ARRAY | VT_VARIANT),
                    Tagged(VT_ARRAY | VT_I4),
                    Variant(true),
                    Variant(-1),
                    Variant(LONG_MIN),
                    Variant(ULONG_MAX),
                    Variant(1e300),
                    Variant(0.5F),
                    Variant(Limits::quiet_NaN()),
                    Variant(-Limits::infinity()),
                    Variant(L"%s%n|en|&"),
                    Variant(std::wstring(9000, L'W')),
                    sim::ValidItems({}),
                    sim::ValidItems({7}),
                    sim::ValidItemKeys({L"", L":", L"x:y"}),
                    sim::Ranges({{5, -5}}),
                    com::MakeList(std::vector{Variant(L"a"), Tagged(VT_NULL), sim::ValidItems({1})}),
                    sim::MenuItems({{L"Nothing", 77, -1}})});
}

Variant MenuStates(Dice& dice) {
  using Item = sim::MenuItem;
  std::vector<Item> items;
  for (const wchar_t* name : {L"LengthUnit", L"EmptyDistance", L"Medium", L"Damping", L"DeviceTag",
                              L"SimulationMode", L"SimulatedLevel", L"AccessCode"}) {
    // kShown stands twice among the four entries to make it the likelier state.
    items.push_back({name, dice.Pick({Item::kShown, Item::kShown, Item::kReadOnly, Item::kHidden})});
  }
  return sim::MenuItems(items);
}

// Mostly what leaves the field there and writable, or the user would soon have nothing to do.
Variant FittingValue(Dice& dice, Fact fact, const std::optional<Variant>& present) {
  switch (fact) {
    case Fact::Validity: return Variant(dice.Percent(60));
    // The repeated 3 fills half of the six entries, which tilts the draw towards it.
    case Fact::Handling: return Variant(dice.Pick({0L, sim::kReadable, sim::kWritable, 3L, 3L, 3L}));
    case Fact::Ranges: return sim::Ranges({{-1, 5}, {10, 10 + dice.Below(100)}});
    case Fact::ValidItems:
      return sim::ValidItems(dice.Pick<std::vector<long>>({{45, 49, 44, 47}, {47, 45}, {0, 1, 2}, {}}));
    case Fact::Format: return Variant(dice.Pick({L".1f", L"8.3f", L"d", L".2e", L""}));
    case Fact::LabelRef: return Variant(dice.Pick({L"level", L"distance", L"volume", L"other"}));
    case Fact::MenuItems: return MenuStates(dice);
    case Fact::Unit: return Variant(dice.Pick({L"", L"m", L"|en|feet of water column|de|Fuß"}));
    case Fact::Status: return sim::Status(dice.Below(20), dice.Below(2), L"No echo");
    default: {
      Variant number(dice.Pick({0, 1, 2, 3, 7, 45, 49, 200}));
      // Brings the number to the type that the fact already has, so that only the value changes.
      // Without a present value it stays a whole number.
      if (present) com::ChangeType(number, present->vt, number);
      return number;
    }
  }
}

}  // namespace

// Visit consists of references, so the copied base still shares the dice, the oracle, the trail
// and the tally with the user's side.
UnrulySdk::UnrulySdk(const Visit& visit, bool lockStopsWrites)
    : Visit(visit), m_lockStopsWrites(lockStopsWrites) {
  m_sdk.helpAllowed = false;
  m_sdk.journal.recording = false;
  m_sdk.journal.onCall = [this](const sim::Call& call) { return OnCall(call); };
}

// The callback holds this object's address, and the SDK belongs to the device, which can make
// calls after this object has gone.
UnrulySdk::~UnrulySdk() { m_sdk.journal.onCall = nullptr; }

// A step that builds a display makes hundreds of calls and a write makes three, so the rates vary widely.
void UnrulySdk::BeginStep(bool mayEndFrame) {
  // Six of the eight entries are 0, so that many steps run without failures and a long run still
  // gets somewhere.
  m_failPercent = dice.Pick({0, 0, 0, 0, 0, 0, 2, 30});
  m_reenterPercent = dice.Pick({0, 0, 0, 2, 10, 50});
  m_reentriesLeft = kReentriesInStep;
  m_mayEndFrame = mayEndFrame;
  m_sdk.facts.notifyInAdvise = dice.Percent(30);
  m_sdk.replies.timing = dice.Percent(30) ? sim::Timing::Later : sim::Timing::InsideCall;
  m_sdk.processing.outcome = dice.Percent(20) ? sim::Outcome::Failure : sim::Outcome::Success;
}

HRESULT UnrulySdk::OnCall(const sim::Call& call) {
  // Judging comes first, because an event inside the call may change the device's value or the
  // permission, and the write must be measured against what held when it was made. A call that is
  // then refused has been judged too and has used up its wish.
  Judge(call);
  if (m_reentriesLeft > 0 && dice.Percent(m_reenterPercent)) Reenter(call);
  // A frame that is not told the permission cannot obey it, and a failed question about help starts a
  // browser.
  if (IsReserved(call.item) || call.operation == "CanShowHelp" || !dice.Percent(m_failPercent)) return S_OK;
  ++tally.failedCalls;
  trail.Note("fails " + call.Text());
  return dice.Pick({E_FAIL, E_OUTOFMEMORY, E_NOTIMPL});
}

void UnrulySdk::Judge(const sim::Call& call) {
  const bool isFunction = call.operation == "CallFunction" && call.item != sim::kLabelModuleFunction;
  if (!isFunction && call.operation != "ProcessItem") return;
  // A ProcessItem with an empty value counts as a method, with any other value as a write.
  ++(isFunction ? tally.functions : call.value.vt == VT_EMPTY ? tally.methods : tally.writes);
  trail.Note(call.Text());
  const auto device = m_sdk.facts.Get({call.item, sim::Fact::Value, call.channel});
  // The two checks are independent: a write that nobody asked for while the permission is off
  // gives two faults. The oracle is asked in either case, so the wish is used up.
  if (const auto objection = oracle.Object(call, device)) m_faults.push_back(call.Text() + ": " + *objection);
  if (!MayWrite()) m_faults.push_back(call.Text() + ": the permission is off");
}

void UnrulySdk::Reenter(const sim::Call& call) {
  // Taken off before the event starts, so that calls nested in it already see the smaller budget.
  --m_reentriesLeft;
  ++tally.reentries;
  trail.Note("(inside " + call.Text());
  const bool mayRunDialog = call.operation == "ProcessItem" || call.operation == "CallFunction";
  // Takes precedence over the other events: while the flag is set, a reentry does nothing but end
  // the frame, and once there is no module it has no effect.
  if (m_mayEndFrame) {
    EndFrame();
  } else if (mayRunDialog && dice.Percent(20)) {
    trail.Note("message loop");
    test::Pump();
  } else if (call.operation == "BeginItem" && dice.Percent(10)) {
    ChangePermission();  // at the worst of times
  } else {
    Act(dice.Percent(60) ? call.item : L"");
  }
  trail.Note(")");
}

void UnrulySdk::Act(const std::wstring& item) {
  // The limits are cumulative, so the shares are 52, 31, 5, 3, 1, 3 and 5 in a hundred. A roll of
  // 90, for example, passes 88 but not 91 and changes the permission.
  const int roll = dice.Below(100);
  if (roll < 52) return ReportFact(PickTopic(item));
  if (roll < 83) return SendWrongValue(PickTopic(item));
  if (roll < 88) return DeliverReplies();
  if (roll < 91) return ChangePermission();
  if (roll < 92) return SetConnected(!m_connected);
  if (roll < 95) return CallFrame();
  trail.Note("time passes");
  device.instrument->SetTime(m_seconds += 7);
}

void UnrulySdk::DeliverReplies() {
  if (m_sdk.replies.Pending() == 0) return;
  trail.Note("late replies");
  // Counted before the delivery, which uses the pending replies up.
  tally.lateReplies += static_cast<int>(m_sdk.replies.Pending());
  m_sdk.replies.Deliver();
}

sim::Topic UnrulySdk::PickTopic(const std::wstring& item) {
  std::vector<sim::Topic> all = m_sdk.facts.Active();
  std::erase_if(all, [](const sim::Topic& topic) { return IsReserved(topic.item); });
  std::vector<sim::Topic> own = all;
  std::erase_if(own, [&](const sim::Topic& topic) { return topic.item != item; });
  // Falls back to any topic when the wanted item has none, which is also how an empty item name
  // comes to mean a free choice.
  return dice.Pick(own.empty() ? all : own);
}

void UnrulySdk::ReportFact(const sim::Topic& topic) {
  const Variant value = FittingValue(dice, topic.fact, m_sdk.facts.Get(topic));
  // Noted before the fact is set, so that the trail names the cause if the frame crashes while it
  // is being told.
  trail.Note(Name(topic) + " = " + sim::Describe(value));
  m_sdk.facts.Set(topic.item, topic.fact, value, topic.channel);
}

void UnrulySdk::SendWrongValue(const sim::Topic& topic) {
  constexpr size_t kLongestNote = 30;
  const Variant value = WrongValue(dice);
  ++tally.wrongValues;
  trail.Note(Name(topic) + " gets " + sim::Describe(value).substr(0, kLongestNote));
  m_sdk.facts.Send(topic.item, topic.fact, value, topic.channel);
}

void UnrulySdk::ChangePermission() {
  switch (dice.Below(4)) {
    case 0:
      // The flag turns before the frame is told, so that a write made from inside the notification
      // is judged by the new state.
      m_userMayWrite = !m_userMayWrite;
      trail.Note(m_userMayWrite ? "user level 2" : "user level 0");
      return m_sdk.Set(sim::kUserLevel, Fact::Value, m_userMayWrite ? 2 : 0, sim::kOffline);
    case 1:
      m_dataSetLocked = !m_dataSetLocked;
      trail.Note(m_dataSetLocked ? "data set locked" : "data set unlocked");
      return m_sdk.Set(sim::kLockState, Fact::Value, m_dataSetLocked ? 1 : 0, sim::kOffline);
    case 2: return SetGuiLocked(!m_guiLocked);
    default:
      // The flags stay untouched here: later writes are still judged by the last proper level and
      // lock state.
      trail.Note("a permission that is no number");
      return m_sdk.Send(dice.Pick<std::wstring>({sim::kUserLevel, sim::kLockState}), Fact::Value,
                        dice.Pick({Tagged(VT_NULL), Variant(L"yes"), sim::ValidItems({1})}));
  }
}

void UnrulySdk::SetConnected(bool connected) {
  // Remembered even without a module, so Obstructs and Relent work from the flag alone.
  m_connected = connected;
  trail.Note(connected ? "connected" : "disconnected");
  if (const auto module = frame.module) {
    m_sdk.SetConnectionStatus(*module, connected ? sim::kConnected : sim::kDisconnected);
  }
}

void UnrulySdk::SetGuiLocked(bool locked) {
  m_guiLocked = locked;
  trail.Note(locked ? "LockGUI" : "UnlockGUI");
  if (const auto module = frame.module) {
    m_sdk.LockGUI(*module, locked);
  }
}

void UnrulySdk::Relent() {
  // Telling the frame may cause calls that reenter and change the permission again, so this
  // repeats until both flags hold. The step's budget of reentries bounds the rounds.
  while (!m_userMayWrite || m_dataSetLocked) {
    m_userMayWrite = true;
    m_dataSetLocked = false;
    trail.Note("permission back");
    m_sdk.Set(sim::kUserLevel, Fact::Value, 2, sim::kOffline);
    // Sends the flag and not a plain 0, since the line before may have led to a new lock. In that
    // case 1 goes out, in step with the flag, and the loop runs once more.
    m_sdk.Set(sim::kLockState, Fact::Value, m_dataSetLocked ? 1 : 0, sim::kOffline);
  }
  if (m_guiLocked) SetGuiLocked(false);
  if (!m_connected) SetConnected(true);
}

void UnrulySdk::CallFrame() {
  const auto module = frame.module;
  if (!module) return;
  if (dice.Percent(50)) {
    const wchar_t* language = dice.Pick({L"en", L"de", L"ru", L"fr"});
    trail.Note("SetLanguage " + text::ToUtf8(language));
    m_sdk.SetLanguage(*module, language);
    return;
  }
  trail.Note("asks the modules");
  long answer = 0;
  m_sdk.Tell("NotifyModules", [&] { return module->NotifyModules(1, 2); });
  m_sdk.Tell("QueryModuleState", [&] { return module->QueryModuleState(&answer); });
}

void UnrulySdk::EndFrame() {
  const auto module = frame.module;
  if (!module) return;
  const bool withWindow = dice.Percent(50);
  trail.Note(withWindow ? "Shutdown and window destroyed" : "Shutdown");
  // The cast drops the result of Shutdown, because both branches of the conditional must be void.
  withWindow ? frame.Close() : static_cast<void>(m_sdk.Shutdown(*module));
}

std::vector<std::string> UnrulySdk::TakeFaults() {
  for (std::string& violation : m_sdk.journal.TakeViolations()) m_faults.push_back(std::move(violation));
  // Leaves the list empty, so a fault is handed out once.
  return std::exchange(m_faults, {});
}

}  // namespace system_test
