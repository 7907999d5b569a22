// Writes, methods and functions, and the brackets that must stand around them: an item is begun, written and
// ended only in a menu object that is entered at that moment, and a menu is left only when no item is begun
// in it and no menu inside it is entered. Stack says when none of them may come at all.
//
// The status sink hears SetStatus(2) at once. A success then stores the value, in the type that the variable
// had, tells its observers, and ends with OnResultObject(true) and SetStatus(5). A failure, which is also
// what a value gives that does not fit that type, changes nothing and ends with OnResultObject(false) and
// SetStatus(3).
#pragma once

#include "simulator/sdk/Facts.h"
#include "simulator/sdk/Replies.h"
#include "simulator/sdk/Stack.h"

namespace sim {

enum class Outcome { Success, Failure };

class Processing {
 public:
  Processing(Journal& journal, Facts& facts, Replies& replies, Stack& stack)
      : m_journal(journal), m_facts(facts), m_replies(replies), m_stack(stack) {}

  // Read when the reply is given.
  Outcome outcome = Outcome::Success;
  // Lets a device react to a write, method or function that succeeded, before the sink hears of it.
  std::function<void(const Call&)> onDone;

  // `menu` is the object that the call names as its menu; its identity counts, not only its ID.
  HRESULT EnterMenu(const Call& call, IUnknown* menu);
  HRESULT LeaveMenu(const Call& call, IUnknown* menu);
  HRESULT BeginItem(const Call& call, IUnknown* menu);
  HRESULT ProcessItem(const Call& call, IUnknown* menu, ISDKAsyncStatus* status);
  HRESULT EndItem(const Call& call, IUnknown* menu);
  HRESULT CallFunction(const Call& call, ISDKAsyncStatus* status, const com::Variant& result);

  // The EnterMenu and BeginItem calls that have not been ended, oldest first.
  std::vector<Call> EnteredMenus() const;
  std::vector<Call> BegunItems() const;

 private:
  struct Open {
    Call call;
    com::Ptr<IUnknown> menu;  // its identity
  };

  // Refuses the call when Stack forbids it now, or the menu is not entered now.
  HRESULT Check(const Call& call, const com::Ptr<IUnknown>& menu, bool needsEnteredMenu = true);
  bool IsEntered(const com::Ptr<IUnknown>& menu) const;
  bool MayWrite() const;
  bool Store(const Call& call);
  void Start(const Call& call, const com::Ptr<ISDKAsyncStatus>& status, const com::Variant& result);

  Journal& m_journal;
  Facts& m_facts;
  Replies& m_replies;
  Stack& m_stack;
  std::vector<Open> m_menus;
  std::vector<Open> m_items;
};

}  // namespace sim
