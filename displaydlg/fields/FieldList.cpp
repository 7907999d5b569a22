#include "displaydlg/fields/FieldList.h"

#include "interfaces/Messages.h"

namespace displaydlg {

CDisplayControl* FieldList::Find(const std::wstring& id) const {
  const auto found = m_byId.find(id);
  return found == m_byId.end() ? nullptr : found->second;
}

HRESULT FieldList::Add(std::unique_ptr<CDisplayControl> field) {
  // Listed first: the SDK may report while the field connects, and does not say the same thing twice.
  CDisplayControl& added = *m_fields.emplace_back(std::move(field));
  const bool firstWithId = !added.IsEmptyElement() && m_byId.emplace(added.Id(), &added).second;
  const HRESULT result = added.Create();
  if (FAILED(result)) {
    if (firstWithId) m_byId.erase(added.Id());
    const auto failed = std::move(m_fields.back());
    m_fields.pop_back();
  }
  return result;
}

void FieldList::SwitchAllObservers() {
  for (const auto& [id, field] : m_byId) field->SwitchObservers();
}

void FieldList::DisconnectAllFields() {
  // By a copy: the SDK may call back while a field disconnects.
  std::vector<CDisplayControl*> fields;
  for (const auto& field : m_fields) fields.push_back(field.get());
  for (CDisplayControl* field : fields) field->Disconnect();
}

void FieldList::ReleaseAllFields() {
  // Out of reach first: releasing a field calls the SDK, which may call back.
  m_byId.clear();
  for (auto& field : std::exchange(m_fields, {})) field.reset();
}

void FieldList::ApplyMenuStates(std::span<const dispbase::MenuReportRow> report) {
  std::map<std::wstring_view, const dispbase::MenuReportRow*> rows;
  for (const auto& row : report) rows.emplace(row.name, &row);
  for (const auto& [id, field] : m_byId) {
    const auto found = rows.find(id);
    const bool listed = found != rows.end();
    field->SetShownByMenu(listed && !found->second->Hidden());
    if (listed && m_context.menuDecidesAccess) field->SetReadOnlyByMenu(found->second->ReadOnly());
  }
}

FieldList::Refreshed FieldList::Refresh(FocusMemory& focus, bool includingFocused) {
  Refreshed refreshed;
  HWND previous = HWND_TOP;
  for (const auto& field : m_fields) {
    if (field->NeedsRefresh() && !includingFocused && field->HasItemBegun()) {
      field->ForbidWriting();
      refreshed.waiting = true;
    } else if (field->NeedsRefresh()) {
      refreshed.changed = true;
      if (field->TakeDown()) {
        focus.RememberFocusIn(m_context.window.Handle());
        field->RecreateField(previous);
      }
    }
    if (field->Host()) previous = field->Host();
  }
  return refreshed;
}

}  // namespace displaydlg
