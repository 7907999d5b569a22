/*
 * Tracks which menus are entered and which items begun, judges each call against that and against
 * the stack, and carries out writes and functions. The four calls that open or close something
 * note a breach and mostly go on, while ProcessItem and CallFunction refuse and start nothing.
 * Both of these end in Start, which reports the running state at once and leaves the storing and
 * the final state to a reply. Each call puts an entry on the stack before the hook runs, so that
 * whatever the hook calls is judged as nested.
 */
#include "simulator/sdk/Processing.h"

#include <algorithm>

namespace sim {
namespace {

constexpr long kRunning = 2;
constexpr long kFailed = 3;
constexpr long kFinished = 5;

// Leaves the operation out, since an EndItem has to match the BeginItem on record. The result
// refers to the call and must not outlive it.
auto SameTarget(const Call& call) {
  return [&call](const Call& other) {
    return other.item == call.item && other.menu == call.menu && other.channel == call.channel;
  };
}

}  // namespace

std::vector<Call> Processing::EnteredMenus() const {
  std::vector<Call> calls;
  for (const Open& menu : m_menus) calls.push_back(menu.call);
  return calls;
}

std::vector<Call> Processing::BegunItems() const {
  std::vector<Call> calls;
  for (const Open& item : m_items) calls.push_back(item.call);
  return calls;
}

bool Processing::IsEntered(const com::Ptr<IUnknown>& menu) const {
  return std::ranges::any_of(m_menus, [&](const Open& entered) { return entered.menu == menu; });
}

HRESULT Processing::Check(const Call& call, const com::Ptr<IUnknown>& menu, bool needsEnteredMenu) {
  const bool ends = call.operation == "EndItem" || call.operation == "LeaveMenu";
  HRESULT verdict = S_OK;
  // Both tests run, so one call can leave two violations.
  if (const auto refusal = m_stack.RefusesProcessing(ends)) verdict = m_journal.Refuse(call, *refusal);
  if (needsEnteredMenu && !IsEntered(menu)) verdict = m_journal.Refuse(call, "its menu is not entered");
  return verdict;
}

HRESULT Processing::EnterMenu(const Call& call, IUnknown* menu) {
  // COM gives an object a single IUnknown pointer, whichever interface it is reached by, so menus
  // can be compared by it.
  const auto object = com::Query<IUnknown>(menu);
  Check(call, object, false);
  const Stack::Entry entry(m_stack, Stack::Kind::Processing, call.Text());
  // Entered before the hook runs, which may thus begin items in the menu, and also when the hook
  // returns a failure code.
  m_menus.push_back({call, object});
  return m_journal.Note(call);
}

HRESULT Processing::LeaveMenu(const Call& call, IUnknown* menu) {
  const auto object = com::Query<IUnknown>(menu);
  Check(call, object, false);
  const Stack::Entry entry(m_stack, Stack::Kind::Processing, call.Text());
  // Searches from the end, so that of a menu entered twice the inner entry is left first.
  const auto found = std::find_if(m_menus.rbegin(), m_menus.rend(),
                                  [&](const Open& entered) { return entered.menu == object; });
  if (found == m_menus.rend()) return m_journal.Refuse(call, "not entered");
  if (std::ranges::any_of(m_items, [&](const Open& item) { return item.menu == object; })) {
    m_journal.Refuse(call, "an item begun in it is not ended");
  }
  if (found != m_menus.rbegin()) m_journal.Refuse(call, "a menu inside it is still entered");
  // The base of a reverse iterator points one element further on. With three menus and the one at
  // index 1 found, found.base() is index 2, and the base of the next one is index 1, the element
  // to erase.
  m_menus.erase(std::next(found).base());
  return m_journal.Note(call);
}

HRESULT Processing::BeginItem(const Call& call, IUnknown* menu) {
  const auto object = com::Query<IUnknown>(menu);
  Check(call, object);
  const Stack::Entry entry(m_stack, Stack::Kind::Processing, call.Text());
  m_items.push_back({call, object});
  return m_journal.Note(call);
}

HRESULT Processing::EndItem(const Call& call, IUnknown* menu) {
  const auto object = com::Query<IUnknown>(menu);
  Check(call, object);
  const Stack::Entry entry(m_stack, Stack::Kind::Processing, call.Text());
  // ID, menu ID, channel and menu object must all agree. An item begun twice has to be ended
  // twice, as one call removes one entry.
  const auto found = std::ranges::find_if(
      m_items, [&](const Open& item) { return SameTarget(call)(item.call) && item.menu == object; });
  if (found == m_items.end()) return m_journal.Refuse(call, "not begun");
  // Ended whatever the hook says, since callers go on regardless.
  m_items.erase(found);
  return m_journal.Note(call);
}

bool Processing::MayWrite() const {
  const auto number = [&](const wchar_t* id) {
    // The topic takes its defaults, Fact::Value and kOffline, so only the offline values of the
    // reserved variables count.
    return com::ToLong(m_facts.Get({id}).value_or(com::Variant(L"unknown")));
  };
  // Level 3 with lock 0 permits writing; level 0 or lock 1 forbids it. A user level that yields no
  // number also permits, because an empty optional differs from 0, and a lock state without a
  // number counts as 0.
  return number(kUserLevel) != 0 && number(kLockState).value_or(0) == 0;
}

HRESULT Processing::ProcessItem(const Call& call, IUnknown* menu, ISDKAsyncStatus* status) {
  // Held from the start, because the product may release its own reference while the hook runs.
  const com::Ptr<ISDKAsyncStatus> sink = status;
  const auto object = com::Query<IUnknown>(menu);
  // Judged before the hook runs: the caller cannot know what that changes.
  const std::optional<std::string> refusal = m_stack.RefusesProcessing(false);
  const bool entered = IsEntered(object);
  const bool begun = std::ranges::any_of(
      m_items, [&](const Open& item) { return SameTarget(call)(item.call) && item.menu == object; });
  const bool permitted = MayWrite();
  const Stack::Entry entry(m_stack, Stack::Kind::Processing, call.Text());
  // The call is recorded even if it is refused next. A refusal outranks the hook's code, and only
  // the first reason that applies is noted.
  const HRESULT verdict = m_journal.Note(call);
  if (refusal) return m_journal.Refuse(call, *refusal);
  if (!entered) return m_journal.Refuse(call, "its menu is not entered");
  if (!begun) return m_journal.Refuse(call, "outside BeginItem and EndItem");
  if (!permitted) return m_journal.Refuse(call, "without write permission");
  if (SUCCEEDED(verdict)) Start(call, sink, com::Variant(true));
  return verdict;
}

// A function may run a dialog, and so a message loop, for as long as it likes: the hook may stand for that.
// The product may start one from inside its notices, as it does the label module from Initialize, but not
// while a DD-processing call or another function is under way, nor inside a clean-up.
HRESULT Processing::CallFunction(const Call& call, ISDKAsyncStatus* status, const com::Variant& result) {
  const com::Ptr<ISDKAsyncStatus> sink = status;
  // Both are read before this function's own entry goes on the stack, so they describe what
  // surrounds it.
  const std::optional<std::string> outer = m_stack.OpenProcessing();
  const auto inside = m_stack.InsideProduct();
  const Stack::Entry entry(m_stack, Stack::Kind::Function, call.Text());
  const HRESULT verdict = m_journal.Note(call);
  if (outer) return m_journal.Refuse(call, "inside " + *outer);
  if (inside && inside->cleanUp) return m_journal.Refuse(call, "inside " + inside->what);
  com::Check(verdict);
  Start(call, sink, result);
  return S_OK;
}

bool Processing::Store(const Call& call) {
  // A call without a value, such as a plain function call, has nothing to store and counts as a
  // success.
  if (call.value.vt == VT_EMPTY) return true;
  com::Variant value = call.value;
  const auto present = m_facts.Get({call.item, Fact::Value, call.channel});
  // Bits are bits: a set with the highest one on travels as a negative number.
  if (present && present->vt == VT_UI4 && value.vt == VT_I4) value.vt = VT_UI4;
  // The stored value sets the type: an I4 of 3 written to an R8 is kept as 3.0. If the conversion
  // fails, nothing is stored and the reply reports kFailed. Without a present value the new one
  // keeps its own type.
  if (present && present->vt != VT_EMPTY && FAILED(com::ChangeType(value, present->vt, value))) return false;
  m_facts.Set(call.item, Fact::Value, value, call.channel);
  return true;
}

void Processing::Start(const Call& call, const com::Ptr<ISDKAsyncStatus>& status,
                       const com::Variant& result) {
  const std::string notice = "ISDKAsyncStatus of " + call.Text();
  // The status object is optional; without one the value is still stored and onDone still runs.
  if (status) {
    const Stack::Entry entry(m_stack, Stack::Kind::Notice, notice);
    status->SetStatus(kRunning);
  }
  // Captures copies of the call, the result and the counted status, since the reply may run after
  // the caller has returned. The members outcome and onDone are read only when it runs, so a
  // change made until then takes effect.
  m_replies.Give([=, this] {
    // Any outcome but Success skips Store, so the item keeps its value. On success the observers
    // of the value are told from inside Store, before the status object hears of the end.
    const bool succeeded = outcome == Outcome::Success && Store(call);
    if (succeeded && onDone) onDone(call);
    if (!status) return;
    const Stack::Entry entry(m_stack, Stack::Kind::Notice, notice);
    // The result goes first, so the product already has it when the final state arrives.
    status->OnResultObject(succeeded ? result : com::Variant(false));
    status->SetStatus(succeeded ? kFinished : kFailed);
  });
}

}  // namespace sim
