#include "simulator/sdk/Processing.h"

#include <algorithm>

namespace sim {
namespace {

constexpr long kRunning = 2;
constexpr long kFailed = 3;
constexpr long kFinished = 5;

auto SameTarget(const Call& call) {
  return [&call](const Call& other) {
    return other.item == call.item && other.menu == call.menu && other.channel == call.channel;
  };
}

}  // namespace

HRESULT Processing::EnterMenu(const Call& call) {
  m_menus.push_back(call);
  return m_journal.Note(call);
}

HRESULT Processing::LeaveMenu(const Call& call) {
  const auto found = std::find_if(m_menus.rbegin(), m_menus.rend(), SameTarget(call));
  if (found == m_menus.rend()) return m_journal.Refuse(call, "not entered");
  if (found != m_menus.rbegin()) m_journal.Refuse(call, "a menu inside it is still entered");
  m_menus.erase(std::next(found).base());
  return m_journal.Note(call);
}

HRESULT Processing::BeginItem(const Call& call) {
  m_items.push_back(call);
  return m_journal.Note(call);
}

HRESULT Processing::EndItem(const Call& call) {
  const auto found = std::ranges::find_if(m_items, SameTarget(call));
  if (found == m_items.end()) return m_journal.Refuse(call, "not begun");
  m_items.erase(found);
  return m_journal.Note(call);
}

bool Processing::MayWrite() const {
  const auto number = [&](const wchar_t* id) {
    return com::ToLong(m_facts.Get({id}).value_or(com::Variant(L"unknown")));
  };
  return number(kUserLevel) != 0 && number(kLockState).value_or(0) == 0;
}

HRESULT Processing::ProcessItem(const Call& call, ISDKAsyncStatus* status) {
  const com::Ptr<ISDKAsyncStatus> sink = status;
  // Judged before the hook runs: the caller cannot know what that changes.
  const bool begun = std::ranges::any_of(m_items, SameTarget(call));
  const bool permitted = MayWrite();
  const HRESULT verdict = m_journal.Note(call);
  if (!begun) return m_journal.Refuse(call, "outside BeginItem and EndItem");
  if (!permitted) return m_journal.Refuse(call, "without write permission");
  if (SUCCEEDED(verdict)) Start(call, sink, com::Variant(true));
  return verdict;
}

HRESULT Processing::CallFunction(const Call& call, ISDKAsyncStatus* status, const com::Variant& result) {
  const com::Ptr<ISDKAsyncStatus> sink = status;
  com::Check(m_journal.Note(call));
  Start(call, sink, result);
  return S_OK;
}

bool Processing::Store(const Call& call) {
  if (call.value.vt == VT_EMPTY) return true;
  com::Variant value = call.value;
  const auto present = m_facts.Get({call.item, Fact::Value, call.channel});
  // Bits are bits: a set with the highest one on travels as a negative number.
  if (present && present->vt == VT_UI4 && value.vt == VT_I4) value.vt = VT_UI4;
  if (present && present->vt != VT_EMPTY && FAILED(com::ChangeType(value, present->vt, value))) return false;
  m_facts.Set(call.item, Fact::Value, value, call.channel);
  return true;
}

void Processing::Start(const Call& call, const com::Ptr<ISDKAsyncStatus>& status,
                       const com::Variant& result) {
  if (status) status->SetStatus(kRunning);
  m_replies.Give([=, this] {
    const bool succeeded = outcome == Outcome::Success && Store(call);
    if (succeeded && onDone) onDone(call);
    if (!status) return;
    status->OnResultObject(succeeded ? result : com::Variant(false));
    status->SetStatus(succeeded ? kFinished : kFailed);
  });
}

}  // namespace sim
