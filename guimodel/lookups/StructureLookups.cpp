#include "guimodel/lookups/StructureLookups.h"

#include "guimodel/lookups/ParameterLookups.h"

namespace guimodel {
namespace {

void TakeLabel(const CDDGuiItem* item, ItemInfo& info) {
  if (item) info.label = item->Label();
}

// Variables and methods must be declared, and the SDK may choose among several labels.
void TakeParameterLabel(const CDDGuiItem* item, ItemInfo& info) {
  info.found = item != nullptr;
  if (!item) return;
  info.isConditionalLabel = item->HasConditionalLabels();
  info.label = info.isConditionalLabel ? std::wstring_view() : item->Label();
}

void TakeEntry(const ModelStore& store, const CDDModule& module, const CDDMenuEntry& entry, ItemInfo& info) {
  info.type = entry.type;
  info.imageIndex = entry.imageIndex;
  info.displayRef = entry.displayRef;
  switch (entry.type) {
    case ITEM_MENU: TakeLabel(module.menus.Last(entry.id), info); break;
    case ITEM_MODULE: TakeLabel(store.modules.First(entry.id), info); break;
    case ITEM_METHOD: TakeParameterLabel(FindTexts(store, entry.id, PAR_METHODE), info); break;
    case ITEM_VARIABLE:
      if (entry.labelRef.empty()) {
        TakeParameterLabel(FindTexts(store, entry.id, PAR_VARIABLE), info);
      } else {
        TakeParameterLabel(store.allItems.Find(entry.labelRef), info);
      }
      break;
    default: break;
  }
}

std::wstring_view ModeText(Mode mode) {
  switch (mode) {
    case MODE_ONLINE: return L"ONLINE";
    case MODE_OFFLINE: return L"OFFLINE";
    default: return L"GENERAL";
  }
}

}  // namespace

ItemInfo LookUpItemInfo(const ModelStore& store, std::wstring_view moduleId, std::wstring_view parentMenuId,
                        std::wstring_view itemId) {
  ItemInfo info;
  const bool atRoot = parentMenuId.empty();
  const CDDModule* module = store.modules.First(moduleId);
  const CDDMenu* parent = module && !atRoot ? module->menus.First(parentMenuId) : nullptr;
  if (!module || (!atRoot && !parent)) {
    if (store.variables.First(itemId)) info.type = ITEM_VARIABLE;
    return info;
  }

  info.found = true;  // Even without an entry of that ID; its type then stays unknown.
  if (atRoot) TakeLabel(module->menus.First(itemId), info);
  if (const CDDMenuEntry* entry = (parent ? parent->entries : module->rootEntries).First(itemId)) {
    TakeEntry(store, *module, *entry, info);
  }
  return info;
}

const CDDMenu* FindMenu(const ModelStore& store, std::wstring_view moduleId, std::wstring_view menuId) {
  const CDDModule* module = store.modules.First(moduleId);
  return module ? module->menus.First(menuId) : nullptr;
}

const CDDDisplay* FindDisplay(const ModelStore& store, std::wstring_view moduleId,
                              std::wstring_view displayId) {
  const CDDModule* module = store.modules.First(moduleId);
  return module ? module->registry.Find<CDDDisplay>(displayId) : nullptr;
}

const CDDHeaderEntry* FindHeaderEntry(const ModelStore& store, Mode mode, std::wstring_view mapping) {
  const auto entries = store.headerEntriesByMode.find(ModeText(mode));
  return entries == store.headerEntriesByMode.end() ? nullptr : entries->second.First(mapping);
}

}  // namespace guimodel
