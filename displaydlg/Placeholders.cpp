#include "displaydlg/Placeholders.h"

#include <algorithm>

#include "dispbase/text/Placeholder.h"
#include "displaydlg/StopObserving.h"
#include "displaydlg/rules/FieldTypes.h"
#include "platform/com/Bstr.h"
#include "platform/com/Table.h"

namespace displaydlg {
namespace {

bool IsVariableEntry(const DisplayLinks& links, const std::wstring& id) {
  com::Bstr label, displayId;
  int conditional = 0;
  int icon = ICON_UNKNOWN;
  ItemType type = ITEM_UNKNOWN;
  return SUCCEEDED(links.model->GetItemInfo(com::Bstr(links.moduleId), com::Bstr(links.menuId), com::Bstr(id),
                                            label.Put(), &conditional, &icon, displayId.Put(), &type)) &&
         type == ITEM_VARIABLE;
}

void DetachTypeObserver(VariableRowRecord& record) {
  if (record.typeObserver) StopObserving(*record.typeObserver);
}

}  // namespace

void Placeholders::ReadMenu() {
  const DisplayLinks& links = m_context.links;
  Clear();
  com::Variant table;
  com::Check(links.model->GetMenuItems(com::Bstr(links.moduleId), com::Bstr(links.menuId), table.Put()));
  const auto entries = com::ReadTable<MenuEntryRow>(table);
  if (!entries) return;
  for (const MenuEntryRow& entry : *entries) {
    if (!IsVariableEntry(links, entry.id)) continue;
    m_entries.push_back({entry.id, dispbase::ParseNumericId(entry.id)});
    m_menuItems.push_back({entry.displayRef == links.displayId});
  }
}

void Placeholders::ReadRows(std::span<const DisplayItemRow> rows) {
  for (size_t row = 0; row < rows.size(); ++row) {
    const std::wstring& id = rows[row].id;
    if (rows[row].parType == PAR_VARIABLE) m_rows.push_back({row, dispbase::IsPlaceholder(id), id});
  }
  for (size_t index = 0; index < m_menuItems.size(); ++index) {
    if (!m_menuItems[index].belongsToDisplay) continue;
    const auto found = std::ranges::find(m_rows, m_entries[index].id, &VariableRowRecord::id);
    if (found != m_rows.end()) m_menuItems[index].linkedRow = found - m_rows.begin();
  }
}

bool Placeholders::Any() const { return std::ranges::any_of(m_rows, &VariableRowRecord::placeholder); }

const VariableRowRecord* Placeholders::OfRow(size_t row) const {
  const auto found = std::ranges::find(m_rows, row, &VariableRowRecord::row);
  return found != m_rows.end() && found->placeholder ? &*found : nullptr;
}

void Placeholders::Resolve(const VARIANT& report) {
  if (!Any() || dispbase::ApplyMenuItemsExt(report, m_entries) <= 0) return;
  for (size_t index = 0; index < m_entries.size(); ++index) {
    const std::optional<size_t> row = m_menuItems[index].linkedRow;
    if (m_entries[index].changed && row) AttachTypeObserver(*row, m_entries[index].id);
  }
}

void Placeholders::AttachTypeObserver(size_t index, const std::wstring& id) {
  VariableRowRecord& record = m_rows[index];
  DetachTypeObserver(record);
  record.id = id;
  record.type = TYPE_UNKNOWN;
  record.typeObserver = std::make_unique<dispbase::CallbackObserver>(dispbase::ObserverKind::Type);
  dispbase::CallbackObserver& observer = *record.typeObserver;
  observer.Aim(m_context.links.commandWindow, &IStaticStatusCallback::SetTypeWindow, m_context.container,
               static_cast<long>(index));
  observer.Attach(id, m_context.links.manager.Get(), m_context.links.channel);
  observer.SwitchObserver(m_context.links.channel);
}

bool Placeholders::SetType(long sdkType, long index) {
  if (index < 0 || index >= std::ssize(m_rows)) return false;
  const VarType type = VarTypeOfSdkType(sdkType);
  return std::exchange(m_rows[index].type, type) != type;
}

void Placeholders::StopObservingTypes() {
  for (VariableRowRecord& record : m_rows) DetachTypeObserver(record);
}

void Placeholders::Clear() {
  m_entries.clear();
  m_menuItems.clear();
  // Out of reach first: the SDK may still report a type while its observers are taken back.
  for (VariableRowRecord& record : std::exchange(m_rows, {})) DetachTypeObserver(record);
}

}  // namespace displaydlg
