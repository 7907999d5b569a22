#include "frame/tree/TreeBindings.h"

#include <algorithm>

#include "dispbase/menu/MenuMatcher.h"
#include "frame/tree/ItemTexts.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"

namespace frame {

void TreeBindings::Bind(ItemKey key) {
  const TreeItemRecord* record = m_presentation.FindItemRecord(key);
  if (!record || m_session.closing) return;
  auto& slot = m_items[key];
  if (!slot) slot = std::make_shared<ItemBindings>(m_session, m_presentation.Tree(), key, *record);
  const auto bindings = slot;
  bindings->Attach(!m_suspended);
}

void TreeBindings::Release(ItemKey key) {
  const auto removed = m_items.extract(key);
  if (!removed) return;
  // Within reach of ReleaseAll meanwhile: Shutdown may come inside one of the calls.
  const auto bindings = removed.mapped();
  m_releasing.push_back(bindings);
  bindings->Release();
  std::erase(m_releasing, bindings);
}

void TreeBindings::ReleaseAll() {
  // One at a time, so that a ReleaseAll inside one of the calls finds the rest, and releases them before the
  // SDK's call that asked for it returns.
  while (!m_items.empty()) Release(m_items.begin()->first);
  for (const auto& bindings : decltype(m_releasing)(m_releasing)) bindings->Release();
}

void TreeBindings::ResolvePlaceholders(ItemKey menu) {
  const TreeItemRecord* record = m_presentation.FindItemRecord(menu);
  if (!record) return;
  std::vector<dispbase::MenuEntryMatch> entries;
  for (const long item : record->children) {
    const TreeItemRecord* child = m_presentation.FindItemRecord({menu.module, item});
    entries.push_back({.id = child->id, .placeholder = child->placeholder});
  }
  if (std::ranges::none_of(entries, [](const auto& entry) { return entry.placeholder.has_value(); })) return;

  const auto tree = m_presentation.Tree();
  com::Variant report;
  com::Check(tree->GetLastMenu(report.Put()));
  if (dispbase::ApplyMenuItemsExt(report, entries) < 0) return;
  for (size_t index = 0; index < entries.size(); ++index) {
    if (entries[index].changed) Rename({menu.module, record->children[index]}, entries[index].id);
  }
  for (size_t index = 0; index < entries.size(); ++index) {
    const long child = record->children[index];
    // The device reports variables, never the modules of the description; those stay the way to them.
    const bool module = m_presentation.FindItemRecord({menu.module, child})->type == ITEM_MODULE;
    com::Check(tree->UpdateMenuVisibilty(menu.module, child, entries[index].present || module));
  }
}

void TreeBindings::Rename(ItemKey key, const std::wstring& id) {
  const bool bound = m_items.contains(key);
  Release(key);
  TreeItemRecord& record = *m_presentation.FindItemRecord(key);
  record.id = id;
  const auto tree = m_presentation.Tree();
  const ItemInfo info = ReadVariableInfo(*m_session.model, id);
  // A variable whose label the device chooses has none of its own: without its table and the observed key
  // the row would stay empty.
  record.conditionalLabel = info.conditionalLabel;
  if (info.conditionalLabel) LoadConditionalLabels(*m_session.model, *tree, key, id);
  com::Check(tree->UpdateLabel(key.module, key.item, com::Bstr(info.label)));
  ShowNoValue(*tree, key);  // what stands there belongs to another variable
  if (bound) Bind(key);
}

void TreeBindings::SuspendAll() {
  m_suspended = true;
  for (const auto& [key, bindings] : Items(m_items)) bindings->Suspend();
}

void TreeBindings::ResumeAll() {
  m_suspended = false;
  for (const auto& [key, bindings] : Items(m_items)) bindings->SwitchOn();
}

void TreeBindings::OnLanguageChange() {
  for (const auto& [key, bindings] : Items(m_items)) {
    bindings->RereadValueType();
    bindings->Suspend();
    if (!m_suspended) bindings->SwitchOn();
  }
}

}  // namespace frame
