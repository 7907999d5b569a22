// The fields of a display in row order, hidden ones included.
#pragma once

#include <map>
#include <memory>
#include <span>

#include "dispbase/menu/MenuReport.h"
#include "displaydlg/fields/DisplayControl.h"
#include "displaydlg/view/FocusMemory.h"

namespace displaydlg {

class FieldList {
 public:
  explicit FieldList(const DisplayContext& context) : m_context(context) {}

  std::span<const std::unique_ptr<CDisplayControl>> All() const { return m_fields; }
  // The first field with the ID, which is the one that the SDK's reports are about; null without one.
  CDisplayControl* Find(const std::wstring& id) const;

  // Creates the field's control, and keeps the field unless that fails.
  HRESULT Add(std::unique_ptr<CDisplayControl> field);
  void SwitchAllObservers();
  // Ends the registrations of all, but keeps them.
  void DisconnectAllFields();
  void ReleaseAllFields();

  // Notes which fields the report hides or makes read-only. One that it does not list is hidden.
  void ApplyMenuStates(std::span<const dispbase::MenuReportRow> report);
  struct Refreshed {
    bool changed = false;
    bool waiting = false;  // a field with an item begun, which takes no input meanwhile
  };
  // Makes the controls follow what was noted; those with an item begun only when that is asked for.
  Refreshed Refresh(FocusMemory& focus, bool includingFocused);

 private:
  const DisplayContext& m_context;
  std::vector<std::unique_ptr<CDisplayControl>> m_fields;
  std::map<std::wstring, CDisplayControl*> m_byId;
};

}  // namespace displaydlg
