// Writes, methods and functions, and the brackets that must stand around them.
//
// The status sink hears SetStatus(2) at once. A success then stores the value, in the type that the variable
// had, tells its observers, and ends with OnResultObject(true) and SetStatus(5). A failure, which is also
// what a value gives that does not fit that type, changes nothing and ends with OnResultObject(false) and
// SetStatus(3).
#pragma once

#include "simulator/sdk/Facts.h"
#include "simulator/sdk/Replies.h"

namespace sim {

enum class Outcome { Success, Failure };

class Processing {
 public:
  Processing(Journal& journal, Facts& facts, Replies& replies)
      : m_journal(journal), m_facts(facts), m_replies(replies) {}

  // Read when the reply is given.
  Outcome outcome = Outcome::Success;
  // Lets a device react to a write, method or function that succeeded, before the sink hears of it.
  std::function<void(const Call&)> onDone;

  HRESULT EnterMenu(const Call& call);
  HRESULT LeaveMenu(const Call& call);
  HRESULT BeginItem(const Call& call);
  HRESULT ProcessItem(const Call& call, ISDKAsyncStatus* status);
  HRESULT EndItem(const Call& call);
  HRESULT CallFunction(const Call& call, ISDKAsyncStatus* status, const com::Variant& result);

  // The EnterMenu and BeginItem calls that have not been ended, oldest first.
  const std::vector<Call>& EnteredMenus() const { return m_menus; }
  const std::vector<Call>& BegunItems() const { return m_items; }

 private:
  bool MayWrite() const;
  bool Store(const Call& call);
  void Start(const Call& call, const com::Ptr<ISDKAsyncStatus>& status, const com::Variant& result);

  Journal& m_journal;
  Facts& m_facts;
  Replies& m_replies;
  std::vector<Call> m_menus;
  std::vector<Call> m_items;
};

}  // namespace sim
